#pragma once
// What a crash leaves on the ramp: the rider's ragdoll (one physical ragdoll per rider, the
// selected one shown) and the loose scooter (one model per scooter, the selected one shown).
#include "engine/core/template.h"

namespace hp::content {

/// "Ragdoll": `XPSetRagDoll` over a holder of the seven rider ragdolls, all inactive until it
/// shows the selected rider's. The bodies carry on with the rider's motion along the track.
Template ragdollTemplate();

/// "LooseScooter": a rigid body with a deck-sized box, `RagdollModelSelect` and the scooter
/// models, all inactive until the crash picks one.
Template looseScooterTemplate();

}  // namespace hp::content
