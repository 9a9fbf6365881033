/*
 * Builds the world the gameplay tests run in: a fresh game context, a test player, shipped
 * resources and small packs written as files from rows of marks. SetUp prepares context, player
 * and input before it creates the gameplay, and TearDown undoes this in reverse. A test calls
 * writePacks, then play to load and show a level, and then drives it through drag and step. These
 * helpers flush the event hub after their updates, so that the event counter has heard everything
 * before a test looks at it.
 */
#include <pugixml.hpp>

#include "engine/core/render/renderer.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/gameplay/gameplay_test.h"

namespace gameplaytest {

// Each closure carries the number of its event, and tests later ask count for the same event by
// its constant, so a binding must keep the two equal. The counter joins the hub last, once its
// closures are in place.
EventCounter::EventCounter(ZOR::ZC_EVENT_DISPATCHER& hub) : hub_(hub) {
    listen<void()>(ZOR::EV_LEVEL_LOADED, Closure<void()>::bind<&EventCounter::heard<4>>(this));
    listen<void()>(ZOR::EV_LEVEL_FINISHED, Closure<void()>::bind<&EventCounter::heard<5>>(this));
    listen<void()>(ZOR::EV_FINISH_WINDOW_OPENED, Closure<void()>::bind<&EventCounter::heard<6>>(this));
    listen<void()>(ZOR::EV_GAMEPLAY_PAUSED, Closure<void()>::bind<&EventCounter::heard<7>>(this));
    listen<void()>(ZOR::EV_GAMEPLAY_RESUMED, Closure<void()>::bind<&EventCounter::heard<8>>(this));
    listen<void()>(ZOR::EV_BOARD_HOVER_ENTER, Closure<void()>::bind<&EventCounter::heard<9>>(this));
    listen<void()>(ZOR::EV_BOARD_HOVER_LEAVE, Closure<void()>::bind<&EventCounter::heard<10>>(this));
    listen<void(std::string)>(ZOR::EV_ITEM_BOUGHT, Closure<void(std::string)>::bind<&EventCounter::bought>(this));
    listen<void()>(ZOR::EV_HINT_STARTED, Closure<void()>::bind<&EventCounter::heard<23>>(this));
    listen<void()>(ZOR::EV_HINT_APPLIED, Closure<void()>::bind<&EventCounter::heard<24>>(this));
    hub_.addListener(this);
}

// Needs the hub to be alive still, so the counter has to go before the hub does.
EventCounter::~EventCounter() { hub_.removeListener(this); }

int EventCounter::count(int id) const {
    int n = 0;
    // The comparison adds 1 or 0: with ids 4, 11, 4 the count for 4 is 2.
    for (int each : ids) n += each == id;
    return n;
}

void EventCounter::bought(std::string item) {
    // The id goes into the common list so that count works for purchases too, while the item's
    // name is kept apart in buying order.
    ids.push_back(11);
    boughtItems.push_back(item);
}

// Turns rows of marks into a level file. The rows "#.." and ".#." give grid "3 2" and six cells.
// The width comes from the first row alone, so all rows must be equally long for the cell count to
// match the grid. An empty list gives zero columns instead of reading a first row that isn't
// there.
std::string levelXml(const std::vector<std::string>& rows, unsigned bonuses) {
    const size_t columns = rows.empty() ? 0 : rows.front().size();
    std::string xml = "<level><settings elSize=\"30 30\" grid=\"" + std::to_string(columns) + " " +
                      std::to_string(rows.size()) +
                      "\" block=\"5 5\" shiftBlock=\"-2 -2\" position=\"560 420\" bonuses=\"" +
                      std::to_string(bonuses) +
                      "\"><block><FILE>data/share/gameplay block.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT></block>"
                      "<selection_yes><FILE>data/share/gameplay sel_yes.png</FILE></selection_yes>"
                      "<selection_no><FILE>data/share/gameplay sel_no.png</FILE></selection_no></settings><gElements>";
    // Cells are written row by row from the left. Only '#' gives type 100; whatever other mark
    // stands there gives 101.
    for (const std::string& row : rows)
        for (char mark : row) xml += mark == '#' ? "<e type=\"100\"/>" : "<e type=\"101\"/>";
    return xml + "</gElements></level>";
}

}  // namespace gameplaytest

namespace {

// Writes a pack folder with its description, its pages, one file per level and a background
// picture. In resource paths a space parts the folder from the file, as in "pack01
// background.png".
void writePack(const std::string& folder, const std::vector<std::vector<std::string>>& levels) {
    restest::writeFile(folder + "/main/pack.xml",
                       "<pack size=\"200 180\"><property><param key=\"background\" value=\"" + folder +
                           " background.png\"/><param key=\"is_lock\" value=\"1\"/>"
                           "<param key=\"condition_to_pass\" value=\"3\"/></property></pack>");
    std::string pages = "<pages cols=\"4\" rows=\"2\" pos=\"512 400\">";
    for (size_t i = 0; i < levels.size(); ++i) pages += "<level size=\"160 160\"/>";
    restest::writeFile(folder + "/main/pages.xml", pages + "</pages>");
    for (size_t i = 0; i < levels.size(); ++i) {
        char name[32];
        // Files are numbered from 1 with three digits, so levels[0] becomes 001.xml and is chosen
        // by the key "pack01.001".
        std::snprintf(name, sizeof name, "%03d.xml", int(i + 1));
        restest::writeFile(folder + "/" + name, gameplaytest::levelXml(levels[i]));
    }
    drawtest::writePng(folder + "/background.png", 64, 48, 0xFF304060);
}

}  // namespace

void GameplayTest::SetUp() {
    DrawablesTest::SetUp();
    for (const char* folder : {"data/share/gameplay", "data/share/fx", "data/share/font"}) {
        drawtest::copyGameResources(folder);
        mount(folder);
    }
    ZCSettings& settings = ZCSettings::instance();
    delete settings.context;  // the one the settings made when first asked for
    settings.context = new ZCGameContext;
    context = settings.context;
    // The settings are a singleton, so both maps are emptied here to keep values of an earlier
    // test out.
    settings.gameplayConfig = ZCPropertyMap();
    settings.editionConfig = ZCPropertyMap();
    settings.editionConfig.setInt("heart", 1);
    pugi::xml_document map;
    ASSERT_TRUE(map.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/gameplay.xml").c_str()));
    settings.gameplayConfig.loadXml(map.document_element());
    ASSERT_TRUE(context->fontRegistry.loadXml("data/share/font fonts.xml"));

    auto* profile = new gcPlayer;
    profile->name = u"tester";
    // These two numbers are what a started level shows: an allowance of 3 errors and 2 hints at
    // hand.
    profile->items["error"] = 3;
    profile->items["hint_start"] = 2;
    profile->health.count = 3;
    context->playerManager.players.push_back(profile);
    context->playerManager.current = profile;
    player = profile;

    input = std::make_unique<ZOR::ZC_INPUT>();
    // The global input is set before the gameplay is created, and the counter joins the hub before
    // it too, so no event of the gameplay is missed.
    gInput = input.get();
    events = std::make_unique<gameplaytest::EventCounter>(hub());
    gameplay = std::make_unique<gcGameplay>(&hub(), &services);
    gameplay->loadSettings();
    gameplay->loadEffects();
    ASSERT_TRUE(gameplay->loadControls());
}

// The gameplay goes first because it holds pointers to the hub and the services. The counter
// follows while its hub still exists, and gInput is cleared before its object is freed, so the
// global never points at freed memory.
void GameplayTest::TearDown() {
    gameplay.reset();
    events.reset();
    gInput = nullptr;
    input.reset();
    ZCSettings& settings = ZCSettings::instance();
    delete settings.context;
    settings.context = nullptr;
    settings.gameplayConfig = ZCPropertyMap();
    settings.editionConfig = ZCPropertyMap();
    DrawablesTest::TearDown();
}

// Writes the given levels as pack01, a one-cell pack02 and a tutorial pack with a single level.
// Extra files for these packs must be written before this call.
void GameplayTest::writePacks(const std::vector<std::vector<std::string>>& levels,
                              const std::vector<std::string>& tutorial) {
    writePack("pack01", levels);
    writePack("pack02", {{"#"}});
    writePack("tutorial01", {tutorial});
    ASSERT_TRUE(context->packManager.loadPacks(nullptr, "pack.xml"));
    // Set after loading, so that the ordinary packs start locked whatever the loader made of their
    // files.
    for (ZCPack& each : context->packManager.packList(PACK_GROUP_ORDINARY)) each.property.setBool("is_lock", true);
    ASSERT_TRUE(context->packManager.selectLevel("pack01.001"));
}

// Selects the level first, because its path is read from the pack manager's current level. A
// failed selection or load returns before anything is shown. The flush delivers the events queued
// by loading and showing.
bool GameplayTest::play(const std::string& levelKey) {
    if (!context->packManager.selectLevel(levelKey)) return false;
    const std::string path = context->packManager.currentPack->currentLevel->property.getText("path");
    if (!gameplay->loadLevel(path)) return false;
    gameplay->show();
    hub().flush();
    return true;
}

void GameplayTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        gFrameDelta = kFrame;
        gameplay->update();
        hub().flush();
    }
}

// Steps until no effect is in flight and no cell is busy, looking before each step, so a quiet
// board costs no time. When the limit runs out it returns without failing the test.
void GameplayTest::settle(int limit) {
    for (int i = 0; i < limit; ++i) {
        bool busy = !gameplay->effects.empty();
        for (const gcElement* c : gameplay->process.list(LIST_ALL)) busy = busy || c->isBusy();
        if (!busy) return;
        step();
    }
}

// Moves only the input's cursor; the gameplay learns of it when the caller calls mouseMove.
void GameplayTest::cursorOn(int column, int row) {
    const gcElement* c = cell(column, row);
    input->moveMouse(int(c->transform.positionX), int(c->transform.positionY));
}

// The input state changes before the gameplay is told of a press or release, and advanceFrame
// keeps the two in separate input frames. With the same cell at both ends this amounts to a click.
void GameplayTest::drag(int fromColumn, int fromRow, int toColumn, int toRow, int button) {
    cursorOn(fromColumn, fromRow);
    gameplay->mouseMove();
    input->keyDown(button);
    gameplay->mouseDown(button);
    input->advanceFrame();
    cursorOn(toColumn, toRow);
    gameplay->mouseMove();
    input->keyUp(button);
    gameplay->mouseUp(button);
    input->advanceFrame();
    settle();
}

ZCLevel* GameplayTest::level(const std::string& packName, int index) {
    // The rfind with position 0 tests for a prefix: "tutorial01" is looked up in group 1, "pack01"
    // in group 0. An unknown pack gives null. The index counts from 0, so 0 is level 001.
    ZCPack* found = pack(packName, packName.rfind("tutorial", 0) == 0 ? 1 : 0);
    return found ? found->levelAt(size_t(index)) : nullptr;
}

ZCPack* GameplayTest::pack(const std::string& name, int group) {
    return context->packManager.findPack(name, group);
}
