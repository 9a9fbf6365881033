#include "engine/scene/bots/effects/effect_queue.h"

#include <algorithm>

namespace ZOR {

G_EFFECT_BASE::~G_EFFECT_BASE()
{
    for (ZC_BOT_LIST& stage : stages)
        stage.clear();
}

bool G_EFFECT_BASE::step()
{
    if (stages.empty())
        return false;
    ZC_BOT_LIST& front = stages.front();
    front.update();
    return front.isEmpty();
}

void G_EFFECT_BASE::pushStage()
{
    stages.emplace_back();
}

void G_EFFECT_BASE::dropFrontStage()
{
    if (stages.empty())
        return;
    stages.front().clear();
    stages.pop_front();
}

namespace {

// A stepEffects pass in progress. A stage callback that ends the level calls
// clearEffects on the very vector being walked; the pass then must neither
// free the queue whose step is still running nor visit entries that are gone.
struct EffectWalk {
    EffectQueues* effects;
    size_t next;  // index of the queue being stepped
    size_t end;   // entries of the pass not yet passed by
    G_EFFECT_BASE* current;
    bool currentCleared;
};

std::vector<EffectWalk*> gEffectWalks;

EffectWalk* walkStepping(const G_EFFECT_BASE* queue)
{
    for (EffectWalk* walk : gEffectWalks)
        if (walk->current == queue)
            return walk;
    return nullptr;
}

}  // namespace

void stepEffects(EffectQueues& effects)
{
    EffectWalk walk{&effects, 0, effects.size(), nullptr, false};
    gEffectWalks.push_back(&walk);
    while (walk.next < walk.end) {
        G_EFFECT_BASE* queue = effects[walk.next];
        walk.current = queue;
        const bool finished = queue->step();
        walk.current = nullptr;
        if (walk.currentCleared) {
            // Already out of the vector, which clearEffects emptied.
            walk.currentCleared = false;
            delete queue;
        } else if (finished) {
            effects.erase(effects.begin() + std::ptrdiff_t(walk.next));
            --walk.end;
            delete queue;
        } else {
            ++walk.next;
        }
    }
    gEffectWalks.erase(std::find(gEffectWalks.begin(), gEffectWalks.end(), &walk));
}

void clearEffects(EffectQueues& effects)
{
    EffectQueues doomed;
    doomed.swap(effects);
    for (EffectWalk* walk : gEffectWalks)
        if (walk->effects == &effects)
            walk->next = walk->end = 0;
    for (G_EFFECT_BASE* queue : doomed) {
        if (EffectWalk* walk = walkStepping(queue))
            walk->currentCleared = true;
        else
            delete queue;
    }
}

}  // namespace ZOR
