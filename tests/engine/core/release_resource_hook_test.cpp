#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/platform/files.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "tests/engine/core/temp_folder.h"

namespace {

// A Resources folder of two files, mounted as the main items.
class ReleaseResourceHook : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        plat::createDirectory(root_ + "/Resources");
        std::ofstream(root_ + "/Resources/a.xml") << "<a/>";
        std::ofstream(root_ + "/Resources/b.bin") << "bytes";
        ASSERT_TRUE(plat::setCurrentDirectory(root_));
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
        ASSERT_EQ(gRepository->mountMain(), 1);
    }
    void TearDown() override {
        delete gRepository;
        gRepository = nullptr;
        TempFolderTest::TearDown();
    }
};

TEST_F(ReleaseResourceHook, DropsOneUseOfTheItemHoldingTheObject) {
    ZOR::ZC_RESOURCE_ITEM* xml = gRepository->find("a.xml");
    ASSERT_NE(xml, nullptr);
    pugi::xml_document* document = xml->getXml();
    ASSERT_NE(document, nullptr);
    xml->useCount = 2;
    EXPECT_EQ(ZOR::releaseResourceHook(reinterpret_cast<intptr_t>(document)), 0);
    EXPECT_EQ(xml->useCount, 1);

    ZOR::ZC_RESOURCE_ITEM* raw = gRepository->find("b.bin");
    ASSERT_NE(raw, nullptr);
    ASSERT_EQ(raw->readBytes(), 1);
    // Bytes still waiting to become an object are left alone...
    raw->useCount = 1;
    EXPECT_EQ(ZOR::releaseResourceHook(reinterpret_cast<intptr_t>(raw->data)), 0);
    EXPECT_EQ(raw->useCount, 1);
    // ...raw items count down for the next release pass.
    raw->kind = ZOR::RESOURCE_RAW;
    EXPECT_EQ(ZOR::releaseResourceHook(reinterpret_cast<intptr_t>(raw->data)), 0);
    EXPECT_EQ(raw->useCount, 0);

    // An object no item holds changes nothing.
    int stranger = 0;
    EXPECT_EQ(ZOR::releaseResourceHook(reinterpret_cast<intptr_t>(&stranger)), 0);
    EXPECT_EQ(xml->useCount, 1);
}

}  // namespace
