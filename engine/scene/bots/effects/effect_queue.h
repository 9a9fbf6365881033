#pragma once
// Effect queues run groups of bots one group after the other. A group, a
// stage, is a bot list; only the front stage is updated, and when its bots
// are gone it is dropped, its completion is called with its argument, and
// the next stage gets its first update in the following frame.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/scene/bots/bot_list.h"
#include "engine/scene/events/closure.h"

namespace ZOR {

class G_EFFECT_BASE {
public:
    G_EFFECT_BASE() = default;
    G_EFFECT_BASE(const G_EFFECT_BASE&) = delete;
    G_EFFECT_BASE& operator=(const G_EFFECT_BASE&) = delete;
    // Deletes the bots still waiting in the stages: a queue ended early (the
    // level closes mid-flight) owns them, and nothing else would free them.
    virtual ~G_EFFECT_BASE();

    // False without a stage; otherwise updates the front stage's bots and
    // answers whether none are left. Never removes a stage.
    virtual bool step();
    // Appends an empty stage.
    virtual void pushStage();

    // Front is the running stage. The owner adds a stage's bots to the back
    // one right after pushing it.
    std::deque<ZC_BOT_LIST> stages;

protected:
    void dropFrontStage();
};

// A queue whose stages each end with a callback that takes an argument of
// type T (the cell a hint flies to, the bonus that flies).
template <typename T>
class G_EFFECT_T : public G_EFFECT_BASE {
public:
    using Callback = Closure<void(T)>;

    // False until the front stage is done; then calls its callback (when set)
    // with its argument, drops the stage and answers whether none is left.
    bool step() override;
    // An empty stage with no callback and a zero argument.
    void pushStage() override;
    void pushStage(Callback callback, T argument);

    // One of each per stage, in step with the stages.
    std::deque<Callback> callbacks;
    std::deque<T> arguments;
};

template <typename T>
bool G_EFFECT_T<T>::step()
{
    if (!G_EFFECT_BASE::step())
        return false;
    // Copied out first: the callback may push further stages onto this queue.
    const Callback callback = callbacks.empty() ? Callback{} : callbacks.front();
    const T argument = arguments.empty() ? T{} : arguments.front();
    if (callback)
        callback(argument);
    dropFrontStage();
    if (!callbacks.empty())
        callbacks.pop_front();
    if (!arguments.empty())
        arguments.pop_front();
    return stages.empty();
}

template <typename T>
void G_EFFECT_T<T>::pushStage()
{
    pushStage(Callback{}, T{});
}

template <typename T>
void G_EFFECT_T<T>::pushStage(Callback callback, T argument)
{
    G_EFFECT_BASE::pushStage();
    callbacks.push_back(callback);
    arguments.push_back(argument);
}

// The running effect queues of one owner, which owns them.
using EffectQueues = std::vector<G_EFFECT_BASE*>;

// Steps every queue present at the call exactly once, in order; a queue
// whose step answers true is removed and deleted. A stage callback may
// append queues (they wait for the next call) or clear the vector.
void stepEffects(EffectQueues& effects);
// Deletes every queue and frees the vector. Inside a stepEffects pass over
// the same vector, the queue being stepped is deleted once its step returns.
void clearEffects(EffectQueues& effects);

}  // namespace ZOR
