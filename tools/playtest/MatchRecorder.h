#pragma once

#include "game/Game.h"

namespace Tarnwick {
class EnemyBehaviour;
}

namespace Tarnwick::Playtest {

struct MatchRecord {
    std::string ToJson() const;

    int level = 0;
    bool won = false;
    double seconds = 0;       ///< Game time, a tutorial's lesson included.
    int coins = 0;            ///< Earned in the match.
    int bricks = 0;           ///< Delivered by the hero.
    int kills = 0;            ///< Enemies that died before the match ended.
    int errors = 0;           ///< Error lines logged so far in the whole run.
    std::size_t objects = 0;  ///< Live scene objects as the match began.
    std::uint64_t hash = 0;   ///< Of positions, health and wallet as it ended.
    /// The enemies that came, by the name of their template (one that the level places goes by its own name), so that
    /// a new kind can be seen to play its part.
    std::map<std::string, int> enemies;
};

/// Watches the game and writes down each match. It keeps the last one only, so that a long run holds no history.
class MatchRecorder final : public Trackable {
public:
    /// Call it after every frame.
    void Update();
    std::size_t MatchCount() const { return _matchCount; }
    const std::optional<MatchRecord>& LastMatch() const { return _lastMatch; }

private:
    void OnMatchStarted();
    void OnMatchOver(bool won);
    void Watch(EnemyBehaviour& enemy);

    bool _isListening = false;
    double _startTime = 0;
    MatchRecord _current;
    std::vector<Ref<EnemyBehaviour>> _watched;
    std::size_t _matchCount = 0;
    std::optional<MatchRecord> _lastMatch;
};

}  // namespace Tarnwick::Playtest
