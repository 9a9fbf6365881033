/*
 * Tests how the repository mounts folders, zip archives and loose main files, finds items by name
 * and loads and frees their content. Mounting only lists names; bytes or XML are read from disk
 * when an item is asked for. XML documents are counted per use, and an item whose count drops to
 * zero stays loaded until a release pass. Unmounting respects this, so a package with loaded items
 * remains until they are released, a pass has run and it is unmounted again. Most tests share the
 * global repository, which getResourceXml also uses.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/hooks.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_errors.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

using ZOR::ZC_RESOURCE_ITEM;
using ZOR::ZC_RESOURCE_REPOSITORY;

// The content of the item, read the way every loader reads it.
std::string contentOf(ZC_RESOURCE_ITEM* item) {
    if (item == nullptr || item->readBytes() != 1) return "<none>";
    std::string content(static_cast<const char*>(item->data), static_cast<size_t>(item->size));
    item->freeBytes();
    // Folder items count a closing zero in their size and zip items do not. Dropping one zero
    // makes both comparable, but content that truly ends in a zero would lose it.
    if (!content.empty() && content.back() == '\0') content.pop_back();
    return content;
}

class RepositoryTest : public restest::ResourceTest {
protected:
    ZC_RESOURCE_REPOSITORY& repo() { return *gRepository; }
};

// Main items, two folders and a zip archive, mounted in that order.
class NameResolutionTest : public RepositoryTest {
protected:
    void SetUp() override {
        // An override replaces the base version, so the base has to be called by hand, before any
        // file is written.
        RepositoryTest::SetUp();
        restest::writeFile("strings.xml", "main");
        restest::writeFile("a b.txt", "main with blank");
        restest::writeFile("data/strings.xml", "data");
        restest::writeFile("data/only.txt", "data only");
        restest::writeFile("data/inner/hidden.txt", "not listed");
        restest::writeFile("share/strings.xml", "share");
        restest::writeFile("share/shared.txt", "share only");
        restest::makeZip({{"strings.xml", "zip", ""},
                          {"only.txt", "zip only", ""},
                          {"inner/", "", ""},
                          {"inner/deep.xml", "deep", ""}},
                         "pack.zip");
        // The empty name mounts the loose files of the Resources folder as main items. A failed
        // ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(repo().mount(""), 1);
        ASSERT_EQ(repo().mount("data"), 1);
        ASSERT_EQ(repo().mount("share"), 1);
        ASSERT_EQ(repo().mount("pack.zip"), 1);
    }
};

// A name without a blank is looked up among the main items, then in the packages in mount order:
// "only.txt" is not a main item, so data answers before the archive. One blank splits off a
// package name, and then no other package is tried, yet a main file whose own name has a blank is
// still found.
TEST_F(NameResolutionTest, ResolvesNamesByPackageAndMountOrder) {
    const struct {
        const char* name;
        const char* content;  // "<none>": nothing is found
    } cases[] = {
        {"strings.xml", "main"},
        {"data strings.xml", "data"},
        {"share strings.xml", "share"},
        {"pack.zip strings.xml", "zip"},
        {"only.txt", "data only"},  // data was mounted before the archive
        {"pack.zip only.txt", "zip only"},
        {"shared.txt", "share only"},
        {"inner/deep.xml", "deep"},
        {"pack.zip inner/deep.xml", "deep"},
        {"a b.txt", "main with blank"},  // "a" names no package
        {"data missing.txt", "<none>"},  // a named package is the only place searched
        {"data shared.txt", "<none>"},
        {"hidden.txt", "<none>"},        // folders list only their own files
        {"inner/hidden.txt", "<none>"},
        {"data  strings.xml", "<none>"},  // two blanks
        {"data strings.xml x", "<none>"},  // three words
        {" strings.xml", "<none>"},
        {"", "<none>"},
        {"missing.xml", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(contentOf(repo().find(c.name)), c.content) << '"' << c.name << '"';
}

TEST_F(NameResolutionTest, ZipPackageListsEveryEntryFolderPackageOnlyItsFiles) {
    // The archive's folder entry "inner/" counts as an item too, hence four.
    EXPECT_EQ(repo().findPackage("pack.zip")->items.size(), 4u);
    EXPECT_NE(repo().find("pack.zip inner/"), nullptr);
    // Only strings.xml and only.txt count; the file in data/inner is not listed.
    EXPECT_EQ(repo().findPackage("data")->items.size(), 2u);
}

TEST_F(RepositoryTest, ZipAndFolderWithTheSameNamesResolveInMountOrder) {
    restest::writeFile("folder/same.txt", "folder");
    restest::makeZip({{"same.txt", "zip", ""}}, "archive.zip");
    const struct {
        const char* first;
        const char* second;
    } orders[] = {{"folder", "archive.zip"}, {"archive.zip", "folder"}};
    for (const auto& order : orders) {
        // A fresh repository for each order, since an earlier mount would otherwise decide the
        // result.
        ZC_RESOURCE_REPOSITORY repository;
        ASSERT_EQ(repository.mount(order.first), 1);
        ASSERT_EQ(repository.mount(order.second), 1);
        // One side is made a std::string so that the text is compared and not the two pointers.
        EXPECT_EQ(contentOf(repository.find("same.txt")), order.first == std::string("folder") ? "folder" : "zip");
    }
}

// The rows run from top to bottom against one repository, so their order matters: "data" mounts
// with 1 and, asked again with nothing new, gives -110. An archive is known by its content, so
// "archive.dat" mounts while "notzip.zip" does not. A folder or archive without files of its own
// gives -1, as does a path with "..", even where it leads to an existing folder.
TEST_F(RepositoryTest, MountResults) {
    restest::writeFile("data/a.txt", "a");
    restest::writeFile("empty/.keep/x", "");  // a folder with no file of its own
    restest::writeFile("notzip.zip", "just text");
    restest::writeFile("outside.txt", "x");
    restest::makeZip({{"a.txt", "a", ""}}, "archive.dat");
    restest::writeFile("nothing.zip", restest::makeZip({}));

    const struct {
        const char* name;
        int result;
    } cases[] = {
        {"missing", -1},      {"notzip.zip", -1},    {"empty", -1},
        {"nothing.zip", -1},  {"archive.dat", 1},    {"data", 1},
        {"data", -110},       {"archive.dat", -110}, {"data/../outside.txt", -1},
        {"../Resources/data", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(repo().mount(c.name), c.result) << c.name;
    EXPECT_EQ(repo().mount(nullptr), -1);
    // Unmounting nothing counts as done, unlike mounting it.
    EXPECT_TRUE(repo().unmount(nullptr));
}

// The hook is a plain function without a context, so its count has to be global, and a test resets
// it before use.
int gErrorHookCalls = 0;
int countErrorHook(intptr_t) {
    ++gErrorHookCalls;
    return 0;
}

// The main mount skips a loose file whose name a mounted package already has. No loose file at all
// gives 0 quietly; files that are all skipped give 1 but set the error text and call the hook.
TEST_F(RepositoryTest, MainMountWithoutFilesAndWithEveryNameTaken) {
    ZOR::setHook(ZOR::HOOK_ERROR, countErrorHook);
    gErrorHookCalls = 0;
    EXPECT_EQ(repo().mountMain(), 0);

    restest::writeFile("data/game.xml", "data");
    restest::writeFile("game.xml", "main");
    ASSERT_EQ(repo().mount("data"), 1);
    gLastError.clear();
    EXPECT_EQ(repo().mountMain(), 1);
    EXPECT_EQ(gLastError, "Main repository is empty");
    EXPECT_EQ(gErrorHookCalls, 1);
    EXPECT_TRUE(repo().mainItems().empty());
    // The package's file still answers, as the loose game.xml was not added.
    EXPECT_EQ(contentOf(repo().find("game.xml")), "data");

    restest::writeFile("own.xml", "main");
    // own.xml is a free name, so this mount adds it and the hook count stays at 1.
    EXPECT_EQ(repo().mountMain(), 1);
    EXPECT_EQ(gErrorHookCalls, 1);
    EXPECT_EQ(contentOf(repo().find("own.xml")), "main");
    // The hook is global, so it is taken off again and does not count errors of later tests.
    ZOR::freeHook(ZOR::HOOK_ERROR);
}

TEST_F(RepositoryTest, RemountKeepsItemsAndTheirObjects) {
    restest::writeFile("data/a.xml", "<a/>");
    ASSERT_EQ(repo().mount("data"), 1);
    pugi::xml_document* document = getResourceXml("a.xml");
    ASSERT_NE(document, nullptr);

    EXPECT_EQ(repo().mount("data"), -110);
    // The same pointer shows that the item was kept and not loaded anew; a replaced item would
    // leave the caller's document dangling.
    EXPECT_EQ(repo().find("a.xml")->data, document);

    restest::writeFile("data/b.xml", "<b/>");
    // A new file turns the repeated mount into a success. It extends the existing package, so the
    // use count of a.xml stays 1 and there is still one package.
    EXPECT_EQ(repo().mount("data"), 1);
    EXPECT_EQ(repo().find("a.xml")->data, document);
    EXPECT_EQ(repo().find("a.xml")->useCount, 1);
    EXPECT_EQ(contentOf(repo().find("b.xml")), "<b/>");
    EXPECT_EQ(repo().packages().size(), 1u);
}

TEST_F(RepositoryTest, ItemsLoadOnRequestAndAreFreedByTheNextReleasePass) {
    restest::writeFile("data/a.xml", "<a/>");
    restest::writeFile("data/b.xml", "<b/>");
    ASSERT_EQ(repo().mount("data"), 1);
    ZC_RESOURCE_ITEM* item = repo().find("a.xml");
    // Finding an item does not load it.
    EXPECT_FALSE(item->loaded);
    EXPECT_EQ(item->kind, ZOR::RESOURCE_NONE);

    pugi::xml_document* document = getResourceXml("a.xml");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(item->loaded);
    EXPECT_EQ(item->kind, ZOR::RESOURCE_XML);
    EXPECT_EQ(item->useCount, 1);
    // A second request gives the same document and adds a use, so each request needs its own
    // release.
    EXPECT_EQ(getResourceXml("data a.xml"), document);
    EXPECT_EQ(item->useCount, 2);

    // The result counts items without a use, even those that were never loaded, such as b.xml.
    EXPECT_EQ(repo().releaseUnused(), 1);  // only b.xml has no use
    EXPECT_TRUE(item->loaded);

    // True is returned only when the last use goes: from 2 to 1 gives false, from 1 to 0 gives
    // true.
    EXPECT_FALSE(ZC_RESOURCE_ITEM::releaseXml(document));
    EXPECT_TRUE(ZC_RESOURCE_ITEM::releaseXml(document));
    EXPECT_TRUE(item->loaded);  // not freed before the pass
    EXPECT_EQ(repo().findByHandle(document), item);

    // Both items are now without a use, hence 2.
    EXPECT_EQ(repo().releaseUnused(), 2);
    EXPECT_FALSE(item->loaded);
    EXPECT_EQ(item->data, nullptr);
    EXPECT_EQ(item->kind, ZOR::RESOURCE_NONE);
    EXPECT_EQ(repo().findByHandle(document), nullptr);
    // The document is gone by now, so the pointer serves only as a value to look up and must not
    // be read through.
    EXPECT_FALSE(ZC_RESOURCE_ITEM::releaseXml(document));
    // Unloaded items hold a null data pointer, and a null handle must not match them.
    EXPECT_EQ(repo().findByHandle(nullptr), nullptr);
}

TEST_F(RepositoryTest, PackageWithALoadedItemSurvivesUnmountUntilReleased) {
    restest::writeFile("data/a.xml", "<a/>");
    ASSERT_EQ(repo().mount("data"), 1);
    pugi::xml_document* document = getResourceXml("a.xml");
    ASSERT_NE(document, nullptr);

    // The call reports true although the package stays, because a.xml is still in use. Callers
    // have to ask findPackage to learn whether it is gone.
    EXPECT_TRUE(repo().unmount("data"));
    ASSERT_NE(repo().findPackage("data"), nullptr);
    EXPECT_EQ(repo().find("data a.xml")->data, document);
    EXPECT_EQ(repo().mount("data"), -110);

    // Taking a package away needs this order: release the document, run the release pass, then
    // unmount. Unmounting before the pass still finds the item loaded and leaves the package in
    // place.
    ZC_RESOURCE_ITEM::releaseXml(document);
    EXPECT_TRUE(repo().unmount("data"));
    EXPECT_NE(repo().findPackage("data"), nullptr);  // still loaded until the pass
    repo().releaseUnused();
    EXPECT_TRUE(repo().unmount("data"));
    EXPECT_EQ(repo().findPackage("data"), nullptr);
    EXPECT_EQ(repo().find("a.xml"), nullptr);

    ASSERT_EQ(repo().mount("data"), 1);  // a later mount appends it again
    EXPECT_NE(repo().find("a.xml"), nullptr);
}

TEST_F(RepositoryTest, MainUnmountKeepsLoadedItemsUntilTheReleasePass) {
    restest::writeFile("a.xml", "<a/>");
    restest::writeFile("b.xml", "<b/>");
    ASSERT_EQ(repo().mount(""), 1);
    pugi::xml_document* document = getResourceXml("a.xml");
    ASSERT_NE(document, nullptr);

    // Here false says that something was left behind. The unloaded b.xml goes at once, while a.xml
    // is marked for removal.
    EXPECT_FALSE(repo().unmountMain());
    ASSERT_EQ(repo().mainItems().size(), 1u);
    EXPECT_TRUE(repo().find("a.xml")->marked);
    EXPECT_EQ(repo().find("b.xml"), nullptr);

    // A marked item in use survives the pass, so the caller's document stays valid.
    EXPECT_EQ(repo().releaseUnusedMain(), 0);
    ZC_RESOURCE_ITEM::releaseXml(document);
    // With the last use gone, the pass frees the marked item and also removes it from the list; no
    // second unmount is needed.
    EXPECT_EQ(repo().releaseUnusedMain(), 1);
    EXPECT_TRUE(repo().mainItems().empty());
}

TEST_F(RepositoryTest, FolderBytesEndInACountedZeroZipBytesDoNot) {
    restest::writeFile("data/a.txt", "abc");
    restest::writeFile("data/p.txt", restest::packed("packed content"));
    restest::makeZip({{"a.txt", "abc", ""}}, "pack.zip");
    ASSERT_EQ(repo().mount("data"), 1);
    ASSERT_EQ(repo().mount("pack.zip"), 1);

    ZC_RESOURCE_ITEM* folder = repo().find("data a.txt");
    ASSERT_EQ(folder->readBytes(), 1);
    EXPECT_EQ(folder->kind, ZOR::RESOURCE_BYTES);
    // Three letters and the counted zero make 4.
    EXPECT_EQ(folder->size, 4);
    EXPECT_EQ(std::string(static_cast<const char*>(folder->data), 4), std::string("abc\0", 4));

    ZC_RESOURCE_ITEM* zipped = repo().find("pack.zip a.txt");
    ASSERT_EQ(zipped->readBytes(), 1);
    // The size is 3, yet a zero follows the bytes, so the next check may read four of them.
    EXPECT_EQ(zipped->size, 3);
    EXPECT_EQ(std::string(static_cast<const char*>(zipped->data), 4), std::string("abc\0", 4));

    ZC_RESOURCE_ITEM* packedItem = repo().find("p.txt");
    ASSERT_EQ(packedItem->readBytes(), 1);
    // Unpacked content is treated like plain folder content: 14 letters and the counted zero make
    // 15.
    EXPECT_EQ(packedItem->size, 15);
    EXPECT_STREQ(static_cast<const char*>(packedItem->data), "packed content");
    // Reading again replaces the bytes instead of losing them.
    EXPECT_EQ(packedItem->readBytes(), 1);
}

// The packages are mounted while all is well and then damaged on disk. Items keep the names listed
// at mount time, so each one is still found and the fault appears only on reading. The code -1
// means that the folder or archive itself cannot be opened, -108 that the file or entry is missing
// in it, and -109 that the content cannot be unpacked.
TEST_F(RepositoryTest, ReadFailuresGiveTheirCodes) {
    restest::writeFile("gone/a.txt", "a");
    restest::writeFile("data/vanishing.txt", "v");
    // One byte after the packed stream is enough to make unpacking fail.
    restest::writeFile("data/corrupt.txt", restest::packed("some text to pack") + "!");
    restest::makeZip({{"a.txt", "a", ""}, {"b.txt", "b", ""}}, "pack.zip");
    restest::makeZip({{"a.txt", "a", ""}, {"b.txt", "b", ""}}, "broken.zip");
    restest::makeZip({{"a.txt", "a", ""}}, "removed.zip");
    for (const char* name : {"gone", "data", "pack.zip", "broken.zip", "removed.zip"}) {
        ASSERT_EQ(repo().mount(name), 1) << name;
    }
    restest::removePath("gone");
    restest::removePath("data/vanishing.txt");
    restest::makeZip({{"a.txt", "a", ""}}, "pack.zip");  // b.txt is no longer there
    // The first bytes still look like a zip, so the failure has to come from opening the archive
    // and not from the signature.
    restest::writeFile("broken.zip", "PK\x03\x04 no longer an archive");
    restest::removePath("removed.zip");

    const struct {
        const char* name;
        int result;
    } cases[] = {
        {"gone a.txt", -1},          {"data vanishing.txt", -108}, {"data corrupt.txt", -109},
        {"pack.zip b.txt", -108},    {"pack.zip a.txt", 1},        {"broken.zip a.txt", -1},
        {"removed.zip a.txt", -1},
    };
    for (const auto& c : cases) {
        ZC_RESOURCE_ITEM* item = repo().find(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->readBytes(), c.result) << c.name;
        if (c.result != 1) {
            EXPECT_EQ(item->data, nullptr) << c.name;
            EXPECT_EQ(item->kind, ZOR::RESOURCE_NONE) << c.name;
        }
        // Called after failed reads too, where there is nothing to free; for "pack.zip a.txt" it
        // drops the loaded bytes.
        item->unload();
    }
}

TEST_F(RepositoryTest, XmlThatDoesNotParseLeavesTheItemUnloaded) {
    restest::writeFile("data/bad.xml", "<open><unclosed></open>");
    restest::writeFile("data/empty.xml", "");
    ASSERT_EQ(repo().mount("data"), 1);
    // An empty file fails as well, because pugixml reports an error for a document without a root
    // element.
    for (const char* name : {"bad.xml", "empty.xml"}) {
        EXPECT_EQ(getResourceXml(name), nullptr) << name;
        ZC_RESOURCE_ITEM* item = repo().find(name);
        EXPECT_FALSE(item->loaded);
        EXPECT_EQ(item->data, nullptr);
        EXPECT_EQ(item->kind, ZOR::RESOURCE_NONE);
        // A failed request must not leave a use behind, as the caller got no document to release.
        EXPECT_EQ(item->useCount, 0);
    }
    EXPECT_EQ(getResourceXml("missing.xml"), nullptr);
}

TEST_F(RepositoryTest, PackedXmlLoadsLikePlainXml) {
    restest::writeFile("data/packed.xml", restest::packed("<root><child value=\"7\"/></root>"));
    ASSERT_EQ(repo().mount("data"), 1);
    pugi::xml_document* document = getResourceXml("packed.xml");
    ASSERT_NE(document, nullptr);
    // A missing node or attribute would read as 0, so 7 shows that the whole text was unpacked and
    // parsed.
    EXPECT_EQ(document->child("root").child("child").attribute("value").as_int(), 7);
}

// Debian's unzip cannot decrypt: every open with a password fails there, so
// plain entries come through the second, password-less attempt, and a
// protected entry must fail cleanly rather than deliver scrambled bytes.
TEST_F(RepositoryTest, EntriesAreTriedWithThePasswordThenWithout) {
    restest::makeZip({{"secret.txt", "hidden text", "pass"}, {"open.txt", "open text", ""}}, "locked.zip");
    // Set before the mount; the check below shows that the mounted item carries the password
    // itself.
    repo().password = "pass";
    ASSERT_EQ(repo().mount("locked.zip"), 1);
    EXPECT_EQ(repo().find("secret.txt")->password, "pass");
    EXPECT_EQ(contentOf(repo().find("open.txt")), "open text");

    ZC_RESOURCE_ITEM* secret = repo().find("secret.txt");
    const int result = secret->readBytes();
    // The outcome depends on whether the zip library can decrypt, so either the exact text or a
    // failure with no data is accepted.
    if (result == 1) {
        EXPECT_EQ(std::string(static_cast<const char*>(secret->data), secret->size), "hidden text");
    } else {
        EXPECT_EQ(result, -109);
        EXPECT_EQ(secret->data, nullptr);
    }
}

}  // namespace
