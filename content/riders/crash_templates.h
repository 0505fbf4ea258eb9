#pragma once
// What a crash leaves on the ramp: the rider's ragdoll (one physical ragdoll per rider, the
// selected one shown) and the loose scooter (one model per scooter, the selected one shown).
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace hp {
class SkaterMotor;
}

namespace hp::content {

/// "Ragdoll": `XPSetRagDoll` over a holder of the seven rider ragdolls, all inactive until it
/// shows the selected rider's. The bodies carry on with the motion `motor` gave the rider along
/// the track (none without a motor).
Template ragdollTemplate(Ref<SkaterMotor> motor = {});

/// "LooseScooter": a rigid body with a deck-sized box, `RagdollModelSelect` and the scooter
/// models, all inactive until the crash picks one; it flies on as the ragdoll does.
Template looseScooterTemplate(Ref<SkaterMotor> motor = {});

}  // namespace hp::content
