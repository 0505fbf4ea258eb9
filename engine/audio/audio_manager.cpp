/*
 * Drives sound once per frame: at the end of the frame it passes on changed source settings, moves
 * playlists along, then lets the output pull. A playlist track plays as a non-looping voice, so
 * that voice vanishing from the mixer is the signal to start the next track. The order list holds
 * indices into the tracks and position points into it, so an active playlist must have a non-empty
 * order and a position inside it. The mixer outlives every output opened on it.
 */
#include "engine/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

// Starting on a null output means there is one to call from the first frame, before the platform
// supplies its own.
AudioManager::AudioManager(World& world) : world_(world), output_(std::make_unique<NullAudioOutput>()) {
  output_->open(mixer_);
}

AudioManager::~AudioManager() {
  // The platform output may be pulling on its own thread: stop it before the mixer goes.
  if (output_) output_->close();
}

AudioManager& AudioManager::current() { return World::current().get<AudioManager>(); }

void AudioManager::setMixWithoutDevice(bool mix) {
  mixWithoutDevice_ = mix;
  if (auto* silent = dynamic_cast<NullAudioOutput*>(output_.get())) silent->setMixing(mix);
}

// The old output is closed before the new one opens, so two never pull from the mixer together.
// Passing null goes straight to the null output without a warning. A new null output mixes by
// default, so the remembered mixing choice has to be applied again.
void AudioManager::setOutput(std::unique_ptr<AudioOutput> output) {
  if (output_) output_->close();
  output_ = std::move(output);
  if (output_ && output_->open(mixer_)) return;
  if (output_) Debug::warning("Audio output could not be opened; continuing without sound");
  auto silent = std::make_unique<NullAudioOutput>();
  silent->setMixing(mixWithoutDevice_);
  output_ = std::move(silent);
  output_->open(mixer_);
}

AudioManager::Running* AudioManager::find(const std::string& name) {
  for (auto& r : playlists_) {
    if (r.playlist.name == name) return &r;
  }
  return nullptr;
}

const AudioManager::Running* AudioManager::find(const std::string& name) const {
  return const_cast<AudioManager*>(this)->find(name);
}

void AudioManager::addPlaylist(Playlist playlist) {
  // Dropping null and empty tracks here lets startTrack play any index without checking. Pending
  // clips stay, because their length is already known.
  std::erase_if(playlist.tracks, [](const auto& t) { return !t || t->empty(); });
  if (Running* existing = find(playlist.name)) {
    const bool wasActive = existing->active;
    // Stopped before the tracks are swapped, since the order holds indices into the old list. If
    // the replacement has no tracks left, playPlaylist warns and the playlist stays stopped.
    stopPlaylist(playlist.name);
    existing->playlist = std::move(playlist);
    if (wasActive) playPlaylist(existing->playlist.name);
    return;
  }
  Running fresh;
  fresh.playlist = std::move(playlist);
  playlists_.push_back(std::move(fresh));
}

void AudioManager::reshuffle(Running& r) {
  const std::size_t n = r.playlist.tracks.size();
  // The track just played is read before the order is overwritten. On a fresh start the order is
  // empty, so this becomes n, which matches no track.
  const std::size_t previous = r.order.empty() ? n : r.order[r.position < r.order.size() ? r.position : 0];
  r.order.resize(n);
  for (std::size_t i = 0; i < n; ++i) r.order[i] = i;
  if (!r.playlist.shuffle) return;
  // Fisher-Yates shuffle from the back: each slot swaps with one at or before it, so the order
  // remains a permutation and every track plays once per pass.
  for (std::size_t i = n; i > 1; --i) std::swap(r.order[i - 1], r.order[std::size_t(shuffleRng_.range(0, int(i)))]);
  // A new pass does not open with the track that just ended.
  if (n > 1 && r.order[0] == previous) std::swap(r.order[0], r.order[1]);
}

void AudioManager::startTrack(Running& r) {
  if (r.voice) mixer_.stop(r.voice);
  const auto& clip = r.playlist.tracks[r.order[r.position]];
  // The clip must not loop, or its voice would never end and the playlist would stay on this
  // track. The last flag puts it under the music volume.
  r.voice = mixer_.play(clip, {r.playlist.volume, 1, false, true});
  if (paused_) mixer_.setPaused(r.voice, true);
}

bool AudioManager::playPlaylist(const std::string& name) {
  Running* r = find(name);
  if (!r || r->playlist.tracks.empty()) {
    Debug::warning("Playlist \"" + name + "\" " + (r ? "has no playable tracks" : "does not exist"));
    return false;
  }
  r->active = true;
  // Clearing the order makes reshuffle forget the previous track, so a restarted shuffle may open
  // with any track.
  r->order.clear();
  r->position = 0;
  reshuffle(*r);
  startTrack(*r);
  return true;
}

void AudioManager::stopPlaylist(const std::string& name) {
  Running* r = find(name);
  if (!r) return;
  if (r->voice) mixer_.stop(r->voice);
  r->voice = 0;
  r->active = false;
}

void AudioManager::stopPlaylists() {
  for (auto& r : playlists_) stopPlaylist(r.playlist.name);
}

// Going past the end either stops the playlist or begins a new pass. With three tracks, position 2
// becomes 3, is set back to 2 so reshuffle can see which track just played, then to 0 for the new
// order.
void AudioManager::advance(Running& r) {
  if (++r.position >= r.order.size()) {
    if (!r.playlist.loop) {
      if (r.voice) mixer_.stop(r.voice);
      r.voice = 0;
      r.active = false;
      return;
    }
    r.position = r.order.size() - 1;  // reshuffle avoids repeating this one
    reshuffle(r);
    r.position = 0;
  }
  startTrack(r);
}

void AudioManager::nextTrack(const std::string& name) {
  for (auto& r : playlists_) {
    if (r.active && (name.empty() || r.playlist.name == name)) advance(r);
  }
}

void AudioManager::pausePlaylists() {
  if (paused_) return;
  paused_ = true;
  for (auto& r : playlists_) {
    if (r.voice) mixer_.setPaused(r.voice, true);
  }
}

void AudioManager::resumePlaylists() {
  if (!paused_) return;
  paused_ = false;
  for (auto& r : playlists_) {
    if (r.voice) mixer_.setPaused(r.voice, false);
  }
}

bool AudioManager::isPlaylistActive(const std::string& name) const {
  const Running* r = find(name);
  return r && r->active;
}

std::string AudioManager::currentTrack(const std::string& name) const {
  const Running* r = find(name);
  if (!r || !r->active) return {};
  // Only valid while active: a playlist that ran out leaves its position one past the end of the
  // order.
  return r->playlist.tracks[r->order[r->position]]->name();
}

AudioListener* AudioManager::listener() const {
  for (const auto& ref : listeners_) {
    if (AudioListener* l = ref.get(); l && l->isActiveAndEnabled()) return l;
  }
  return nullptr;
}

// Settings are synced and playlists advanced before the output's turn, so a null output pulls with
// this frame's changes in place. Paused voices still exist in the mixer, but a track that ended
// just before a pause waits for the resume before the next one starts.
void AudioManager::onPhase(FramePhase phase) {
  if (phase != FramePhase::EndOfFrame) return;
  // A suspended world (an ad on screen) is silent, and its sounds go on where they stood.
  if (mixer_.held() != world_.suspensionRequested()) mixer_.setHeld(world_.suspensionRequested());
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (AudioSource* s = sources_[i].get()) s->sync();
  }
  for (auto& r : playlists_) {
    if (r.active && !paused_ && !mixer_.exists(r.voice)) advance(r);
  }
  output_->onFrame(mixer_, world_.time().unscaledDeltaTime);
}

void AudioManager::add(AudioSource& source) { sources_.emplace_back(&source); }
void AudioManager::remove(AudioSource& source) {
  // Also sweeps out references whose source is already gone.
  std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.get() == &source; });
}
void AudioManager::add(AudioListener& listener) { listeners_.emplace_back(&listener); }
void AudioManager::remove(AudioListener& listener) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.get() == &listener; });
}

}  // namespace hp
