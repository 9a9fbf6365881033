/*
 * Hands a stored command to the router on start; the first tick already reports the bot finished,
 * and onFinish sends the command again before firing the callback.
 */
#include "game/gameplay/message_bot.h"

#include "engine/core/result_codes.h"
#include "engine/scene/bots/timer.h"
#include "game/gameplay/command_router.h"

gcBot_Message::gcBot_Message(const std::string& text, gcCommandRouter* router, float startDelay)
    : ZCBot(startDelay), command(text), router_(router) {}

void gcBot_Message::send() {
    if (router_ != nullptr) router_->routeCommand(command);
}

void gcBot_Message::onStart() { send(); }

int gcBot_Message::onTick(float) { return ZOR::RC_FINISHED; }

void gcBot_Message::onFinish() {
    send();
    fireCallback(callback);
}
