#pragma once
// What the sound tests inside the running engine share: tones that outlive
// the engine, and a small library of one effect and two music tracks.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/sound/sound_library.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/core/sound/sound_fixtures.h"

namespace enginesound {

// The sounds read these while the engine's streaming thread runs, up to the
// engine's shut-down after the test body, so they outlive every test.
inline const std::vector<uint8_t>& shortTone() {
    static const std::vector<uint8_t> bytes = soundtest::oggTone(0.3f);
    return bytes;
}
inline const std::vector<uint8_t>& longTone() {
    static const std::vector<uint8_t> bytes = soundtest::oggTone(5.0f);
    return bytes;
}

inline ZOR::ZC_SOUND* createSound(const std::vector<uint8_t>& bytes, bool preloaded) {
    return gSoundSystem->createSound(bytes.data(), static_cast<int>(bytes.size()), 0, preloaded);
}

inline void loadLibrary(ZOR::ZC_SOUND_LIBRARY& library) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<sound><group name="sounds"><e name="tone"/></group><group name="music"><t name="a"/><t name="b"/></group></sound>)"));
    library.loadXml(document.child("sound"));
}

}  // namespace enginesound

using SoundEngineTest = EngineTest;
