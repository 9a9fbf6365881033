#pragma once
// What the game object needs of two screens that come with their own
// windows: the trophy-earned pop-up's queue and the offer wall's pending
// providers. A stand-in window has neither, and the game then skips it.
namespace ZOR {
class G_TROPHY;
}

class gcTrophyPopupQueue {
public:
    virtual ~gcTrophyPopupQueue() = default;
    virtual void addTrophy(ZOR::G_TROPHY* trophy) = 0;
};

class gcOfferwallPending {
public:
    virtual ~gcOfferwallPending() = default;
    virtual void addPending(int provider) = 0;
};
