#pragma once

namespace Tarnwick::Playtest {

/// Spends the coins between matches: on skills first, since they help, and what is left over on the shop's items.
class Shopper {
public:
    /// A match has ended, so the windows are worth another visit.
    void NewRound() { *this = {}; }
    /// Makes one tap. False when it has nothing to do on this screen.
    bool Act();

private:
    bool BuySkill();
    bool BuyItem();
    bool BrowseOn();

    bool _hasSeenSkills = false;
    bool _hasSeenShop = false;
    bool _hasSwappedTab = false;
    bool _hasTriedVideo = false;
    /// Of the open tab's list: back to its top first, since it stays where it was left, and then on to its end.
    bool _hasRewound = false;
    bool _hasSeenListEnd = false;
};

}  // namespace Tarnwick::Playtest
