/*
 * Parses a whole script up front, then plays it from step(), which notes newly opened windows and
 * then sends one queued event, checks a running wait or runs the next line. Action lines only fill
 * pending_, with a matching entry in pauses_, and step() drains that queue before it takes another
 * line, so a check runs after the events of the action before it were pushed. Positions and
 * answers come from world_. Load before the first step: succeed() moves next_ on, while fail()
 * ends the run and queues a quit.
 */
#include "game/app/script_player.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/resources/file_system.h"

namespace {

constexpr float kDefaultLimit = 30.0f;
// Longer than the buttons' hover sampling (0.1 s).
constexpr float kRestBeforePress = 0.15f;

struct Verb {
    const char* name;
    size_t minArgs;
    size_t maxArgs;  // words after the verb; SIZE_MAX for "the rest of the line"
};

// A verb added here also needs a branch in runLine(); without one it would fall through to
// succeed() and report ok having done nothing. Its number words need a rule in argumentsFit().
// Names are compared whole, so the order of the entries does not matter.
const Verb kVerbs[] = {
    {"wait-open", 1, 2},   {"wait-closed", 1, 2},    {"wait-mode", 1, 2},      {"wait", 1, 1},
    {"click", 2, 2},       {"click-item", 2, 3},     {"click-cell", 2, 3},     {"move", 2, 2},
    {"press", 2, 3},       {"release", 2, 3},        {"key", 1, 1},            {"type", 1, SIZE_MAX},
    {"focus", 1, 1},       {"close", 0, 0},          {"expect-open", 1, 1},    {"expect-not-open", 1, 1},
    {"expect-label", 3, SIZE_MAX}, {"shot", 1, 1},
};

const Verb* findVerb(const std::string& name) {
    for (const Verb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

// The whole word must parse: for 12x, strtod stops at the x, so *end is not the terminator and the
// word is refused. The empty word is ruled out first, because end would then point at its
// terminator and it would pass.
bool isNumber(const std::string& word) {
    if (word.empty()) return false;
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return *end == '\0';
}

float number(const std::string& word) { return static_cast<float>(std::strtod(word.c_str(), nullptr)); }
int integer(const std::string& word) { return static_cast<int>(std::strtol(word.c_str(), nullptr, 10)); }

// Joins with single blanks whatever the script had between the words, since loading has already
// split the line at whitespace. From index 3, expect-label Menu 5 Level 12 gives Level 12.
std::string restOf(const std::vector<std::string>& words, size_t from) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

// The words a verb takes as numbers, so that a typo fails at load, not mid-run.
bool argumentsFit(const ZS_SCRIPT_LINE& line) {
    const std::string& verb = line.words[0];
    const std::vector<std::string>& w = line.words;
    // Both ends are included, and positions past the end of the line are passed over, so an absent
    // optional number fits: for press 10 20 the range 1 to 3 tests just two words.
    auto numbersFrom = [&](size_t first, size_t last) {
        for (size_t i = first; i <= last && i < w.size(); ++i)
            if (!isNumber(w[i])) return false;
        return true;
    };
    if (verb == "wait-open" || verb == "wait-closed") return numbersFrom(2, 2);
    if (verb == "wait-mode") return numbersFrom(1, 2);
    if (verb == "wait") return numbersFrom(1, 1);
    if (verb == "click" || verb == "expect-label") return numbersFrom(2, 2);
    if (verb == "click-item") return numbersFrom(2, 3);
    if (verb == "click-cell") return numbersFrom(1, 2) && (w.size() < 4 || w[3] == "right");
    if (verb == "move" || verb == "press" || verb == "release") return numbersFrom(1, 3);
    // This and the next two tests read w[1] directly, so the verb's minimum word count must have
    // been checked before the call.
    if (verb == "focus") return w[1] == "lost" || w[1] == "gained";
    if (verb == "key") return SDL_GetKeyFromName(w[1].c_str()) != SDLK_UNKNOWN;
    if (verb == "shot") return w[1].find('/') == std::string::npos && w[1].find("..") == std::string::npos;
    return true;
}

// Logical units to window pixels: through the letterbox when fullscreen scales.
void toWindow(float x, float y, int& wx, int& wy) {
    // With scale 1.40625 and offsetX 240, logical x 512 becomes 720 + 240 = 960. Otherwise logical
    // units are taken as window pixels unchanged. Fractions are cut off below.
    if (gMainWindow && gMainWindow->fullscreen && gMainWindow->desktopScaling) {
        x = x * gMainWindow->scale + gMainWindow->offsetX;
        y = y * gMainWindow->scale + gMainWindow->offsetY;
    }
    wx = static_cast<int>(x);
    wy = static_cast<int>(y);
}

// The script's codes are not SDL's, where 2 is the middle button and 3 the right. Code 1 and
// unknown codes give the left button.
Uint8 sdlButton(int code) {
    switch (code) {
    case 2: return SDL_BUTTON_RIGHT;
    case 4: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_LEFT;
    }
}

Uint32 windowId() {
    return gMainWindow && gMainWindow->handle ? SDL_GetWindowID(gMainWindow->handle) : 0;
}

}  // namespace

ZCScriptPlayer::ZCScriptPlayer(ZIScriptWorld* world) : world_(world) {}

bool ZCScriptPlayer::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "script: %s cannot be read\n", path.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str());
}

// Reading goes on after a bad line, so one run reports all of them. The good lines stay in lines_
// even when the answer is false; the caller must then call refuse() if nothing is to be played.
bool ZCScriptPlayer::loadText(const std::string& text) {
    lines_.clear();
    std::istringstream in(text);
    int number = 0;
    bool ok = true;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so reported numbers match the
        // script's own lines: after a comment and a blank line, the first command is number 3.
        ++number;
        ZS_SCRIPT_LINE line;
        line.number = number;
        std::istringstream words(raw);
        for (std::string word; words >> word;) line.words.push_back(word);
        if (line.words.empty() || line.words[0][0] == '#') continue;
        const Verb* verb = findVerb(line.words[0]);
        const size_t args = line.words.size() - 1;
        // The order matters: the verb must be known before its limits are read, and the word count
        // must fit before argumentsFit() indexes the words.
        if (!verb || args < verb->minArgs || args > verb->maxArgs || !argumentsFit(line)) {
            std::fprintf(stderr, "script: %d not understood: %s\n", number, raw.c_str());
            ok = false;
            continue;
        }
        lines_.push_back(line);
    }
    return ok;
}

void ZCScriptPlayer::step(float delta) {
    traceOpenings();
    // Pending events come before the test of the state, because fail() and refuse() leave a quit
    // in the queue with the state already Failed. The other way round, it would not go out.
    if (!pending_.empty()) {
        paused_ += delta;
        // Time counts from the previous event. With a pause of 0.15 and steps of 0.06 s, paused_
        // reads 0.06, 0.12, 0.18, and the event goes out on the third step; a pause of zero lets
        // it go on the first.
        if (paused_ < pauses_.front()) return;
        paused_ = 0.0f;
        SDL_Event event = pending_.front();
        pending_.pop_front();
        pauses_.pop_front();
        SDL_PushEvent(&event);
        // The last event may end the run (a close): the script is over now.
        if (pending_.empty() && state_ == State::Running && next_ >= lines_.size()) finish();
        return;
    }
    if (state_ != State::Running) return;
    if (waiting_) {
        const ZS_SCRIPT_LINE& line = lines_[next_];
        // The condition is tested before time is added, so one that comes true on the very step
        // that would exceed the limit still succeeds.
        if (waitIsOver(line)) {
            waiting_ = false;
            succeed(line, "");
            return;
        }
        waited_ += delta;
        // A plain wait carries its time as its first argument, the conditional waits carry an
        // optional limit as their second: wait-open Menu 5 gives 5, wait-open Menu gives 30.
        const float limit = line.words[0] == "wait" ? number(line.words[1])
                            : line.words.size() > 2 ? number(line.words[2])
                                                    : kDefaultLimit;
        // Reaching the time ends a plain wait, but a conditional wait must pass its limit to fail.
        // With limit 2 and steps of 0.5 s, the fourth step reaches 2.0 and the condition gets one
        // more test on the fifth.
        if (line.words[0] == "wait" && waited_ >= limit) {
            waiting_ = false;
            succeed(line, "");
        } else if (line.words[0] != "wait" && waited_ > limit) {
            fail(line, "not within " + std::to_string(static_cast<int>(limit)) + " s");
        }
        return;
    }
    if (next_ >= lines_.size()) {
        finish();
        return;
    }
    runLine(lines_[next_]);
}

void ZCScriptPlayer::finish() {
    state_ = State::Done;
    std::printf("script: done\n");
    std::fflush(stdout);
}

// Compares the world's list with that of the previous step. A window that closes and reopens
// between two steps goes unnoticed, and closings are not printed, though they do leave open_.
void ZCScriptPlayer::traceOpenings() {
    std::set<std::string> now;
    for (const std::string& name : world_->openWindowNames()) {
        if (!open_.count(name)) std::printf("script: opened %s\n", name.c_str());
        now.insert(name);
    }
    open_.swap(now);
}

// wait-closed uses open_, which step() has refreshed earlier in the same call, while the other two
// ask the world directly. A plain wait answers false here, so only the clock in step() can end it.
bool ZCScriptPlayer::waitIsOver(const ZS_SCRIPT_LINE& line) {
    const std::string& verb = line.words[0];
    if (verb == "wait-open") return world_->isWindowSettled(line.words[1]);
    if (verb == "wait-closed") return open_.count(line.words[1]) == 0;
    if (verb == "wait-mode") return world_->appMode() == integer(line.words[1]);
    return false;
}

void ZCScriptPlayer::runLine(const ZS_SCRIPT_LINE& line) {
    const std::vector<std::string>& w = line.words;
    const std::string& verb = w[0];
    float x = 0.0f, y = 0.0f;

    // Matches the four verbs that begin with wait, which are the ones that may span several steps.
    if (verb.rfind("wait", 0) == 0) {
        waiting_ = true;
        waited_ = 0.0f;
        // A condition that already holds succeeds in this same step. Otherwise next_ stays where
        // it is, and step() finds the line again through it.
        if (waitIsOver(line)) {
            waiting_ = false;
            succeed(line, "");
        }
        return;
    }
    if (verb == "click") {
        // The centre is taken now but the press follows at least 0.15 s later, so a control that
        // moves in between can be missed; a wait-open before the click lets the window settle.
        if (!world_->controlCentre(w[1], integer(w[2]), x, y)) return fail(line, "no control " + w[2] + " in " + w[1]);
        queueClick(x, y, 1);
    } else if (verb == "click-item") {
        // A negative id asks the world for the item itself instead of a control inside it.
        const int id = w.size() > 3 ? integer(w[3]) : -1;
        if (!world_->itemCentre(w[1], integer(w[2]), id, x, y)) return fail(line, "no item " + w[2] + " in " + w[1]);
        queueClick(x, y, 1);
    } else if (verb == "click-cell") {
        if (!world_->cellCentre(integer(w[1]), integer(w[2]), x, y)) return fail(line, "no such cell");
        queueClick(x, y, w.size() > 3 ? 2 : 1);
    } else if (verb == "move") {
        queueMove(number(w[1]), number(w[2]));
    } else if (verb == "press" || verb == "release") {
        // The move goes first so that the pointer is already at the point when the button changes.
        queueMove(number(w[1]), number(w[2]));
        queueButton(number(w[1]), number(w[2]), w.size() > 3 ? integer(w[3]) : 1, verb == "press");
    } else if (verb == "key") {
        queueKey(w[1], false);
    } else if (verb == "type") {
        queueText(restOf(w, 1));
    } else if (verb == "focus") {
        queueWindowEvent(w[1] == "lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED);
    } else if (verb == "close") {
        queueQuit();
    } else if (verb == "expect-open") {
        if (!open_.count(w[1])) return fail(line, w[1] + " is not open");
    } else if (verb == "expect-not-open") {
        if (open_.count(w[1])) return fail(line, w[1] + " is open");
    } else if (verb == "expect-label") {
        std::string text;
        if (!world_->labelText(w[1], integer(w[2]), text)) return fail(line, "no label " + w[2] + " in " + w[1]);
        if (text != restOf(w, 3)) return fail(line, "label shows \"" + text + "\"");
    } else if (verb == "shot") {
        if (!shot(w[1])) return fail(line, "no shot");
    }
    succeed(line, "");
}

// For an action, ok means its events were queued, not that the game has answered them; the result
// needs a wait or an expect line. Advancing next_ here is what keeps a failed line from being
// passed.
void ZCScriptPlayer::succeed(const ZS_SCRIPT_LINE& line, const std::string& what) {
    std::printf("script: %d ok %s%s%s\n", line.number, restOf(line.words, 0).c_str(), what.empty() ? "" : " ",
                what.c_str());
    std::fflush(stdout);
    ++next_;
}

// The shot is requested at once but the quit is only queued, and goes out on a later step() call,
// which leaves the current frame to be drawn and saved before the game is asked to close.
void ZCScriptPlayer::fail(const ZS_SCRIPT_LINE& line, const std::string& why) {
    const std::string file = "failed-" + std::to_string(line.number) + ".png";
    std::printf("script: %d FAILED %s: %s (shot %s)\n", line.number, restOf(line.words, 0).c_str(), why.c_str(),
                file.c_str());
    std::fflush(stdout);
    shot(file);
    waiting_ = false;
    state_ = State::Failed;
    pending_.clear();
    pauses_.clear();
    queueQuit();
}

// True means the shot was requested, not written. The name must be a plain file name, whether it
// comes from a script line or from fail(). The start folder is joined as it stands, while
// shotFolder gets a slash: out and a.png give out/a.png.
bool ZCScriptPlayer::shot(const std::string& file) {
    if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos) return false;
    // The game works inside its Resources folder; a shot must not land among
    // the content, so without a shot folder it goes where the game was started.
    const std::string folder = shotFolder.empty() ? resourcePaths().startFolder : shotFolder + "/";
    world_->requestShot(folder + file);
    return true;
}

// With Failed set, step() runs no line but still sends the queued quit.
void ZCScriptPlayer::refuse() {
    lines_.clear();
    pending_.clear();
    pauses_.clear();
    state_ = State::Failed;
    queueQuit();
}

void ZCScriptPlayer::queueMove(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId();
    toWindow(x, y, event.motion.x, event.motion.y);
    queue(event);
}

void ZCScriptPlayer::queueButton(float x, float y, int button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId();
    event.button.button = sdlButton(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    toWindow(x, y, event.button.x, event.button.y);
    queue(event);
}

void ZCScriptPlayer::queueClick(float x, float y, int button) {
    queueMove(x, y);
    queueButton(x, y, button, true);
    // The last entry belongs to the press just queued, so this must come before the release is
    // added. The pauses are then 0, 0.15 and 0: move, rest, press, and release on the next step.
    pauses_.back() = kRestBeforePress;
    queueButton(x, y, button, false);
}

// The two deques run in parallel: entry i of pauses_ belongs to event i of pending_. They must be
// filled, popped and cleared together.
void ZCScriptPlayer::queue(const SDL_Event& event, float pauseBefore) {
    pending_.push_back(event);
    pauses_.push_back(pauseBefore);
}

// Queues a press and a release as two events, so a key takes two steps. An unknown name queues
// nothing. Shift is carried only in the modifier field; no Shift key event is sent.
bool ZCScriptPlayer::queueKey(const std::string& name, bool shift) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return false;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        event.key.keysym.mod = static_cast<Uint16>(shift ? KMOD_LSHIFT : KMOD_NONE);
        queue(event);
    }
    return true;
}

// Letters, digits and the space, as a player types them: an upper-case letter
// is its key with Shift held.
void ZCScriptPlayer::queueText(const std::string& text) {
    for (char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const char lower = upper ? static_cast<char>(c - 'A' + 'a') : c;
        // Ab becomes four events: a down and up with Shift, then b down and up without. SDL's
        // letter keycodes are the lower-case characters, hence the lowering.
        const std::string name = lower == ' ' ? "Space" : std::string(1, lower);
        queueKey(name, upper);
    }
}

void ZCScriptPlayer::queueWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId();
    event.window.event = what;
    queue(event);
}

void ZCScriptPlayer::queueQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    queue(event);
}

// The caller owns the player, and the world must outlive it. A refused player is still returned,
// because its quit goes out only when step() is called.
ZCScriptPlayer* createScriptPlayerFromEnvironment(ZIScriptWorld* world) {
    const char* path = std::getenv("NONOGRAM_INPUT_SCRIPT");
    if (!path || !*path) return nullptr;
    ZCScriptPlayer* player = new ZCScriptPlayer(world);
    if (const char* folder = std::getenv("NONOGRAM_SHOT_DIR")) player->shotFolder = folder;
    // Nothing of a broken script is played: the run only asks to close.
    if (!player->loadFile(path)) player->refuse();
    return player;
}
