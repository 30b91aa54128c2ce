/*
 * Plays `_gameMusic` on the music channel and, if `_sequenceEnabled` is set, goes on to another
 * track after each end. The cycle runs through the channel: a finished track raises
 * `FinishedEvent`, which starts a random pause, which ends in `PlayMusic`.
 */
#include "foundation/audio/MusicPlayer.h"

namespace HarnodLib {

void MusicPlayer::Describe(TypeBuilder<MusicPlayer>& type) {
    type.Field("sequenceEnabled", &MusicPlayer::_sequenceEnabled)
        .Field("minWaitInterval", &MusicPlayer::_minWaitInterval)
        .Field("maxWaitInterval", &MusicPlayer::_maxWaitInterval)
        .Field("sceneReady", &MusicPlayer::_sceneReady)
        .Field("musicChannel", &MusicPlayer::_musicChannel, Required{})
        .Field("audioConfig", &MusicPlayer::_audioConfig, Required{})
        .Field("gameMusic", &MusicPlayer::_gameMusic, Required{})
        .Method("PlayMusic", &MusicPlayer::PlayMusic)
        .Method("Stop", &MusicPlayer::Stop);
}

void MusicPlayer::OnEnable() {
    if (_sceneReady) ListenWhileEnabled(_sceneReady->Event, &MusicPlayer::PlayMusic);
    ListenWhileEnabled(_musicChannel->FinishedEvent, &MusicPlayer::OnTrackFinished);
}

void MusicPlayer::OnStart() {
    // Shuffled before this component asks for its first track, and not again between tracks.
    _gameMusic->Shuffle();
    PlayMusic();
}

void MusicPlayer::PlayMusic() {
    _musicChannel->Play(_gameMusic, _audioConfig, Vec3(0.f));
}

void MusicPlayer::Stop() {
    // In this order: stopping the track reports it finished, which starts a pause.
    _musicChannel->Stop(std::nullopt);
    // Also ends a pause that was already under way, so that it does not start the music again.
    StopAllRoutines();
}

void MusicPlayer::OnTrackFinished() {
    if (_sequenceEnabled) StartRoutine(PlayAfterPause());
}

Routine MusicPlayer::PlayAfterPause() {
    co_await Seconds(Random().Range(_minWaitInterval, _maxWaitInterval));
    PlayMusic();
}

}  // namespace HarnodLib
