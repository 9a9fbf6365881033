/*
 * Checks the store item list and the in-app catalogue on small XML texts written in the tests,
 * with no resource files or repository. Each text is parsed into a local pugixml document, whose
 * root element is handed to load, and the results are then queried by name, amount held or product
 * id. The texts mix in stray elements, bad numbers and missing attributes to pin down what loading
 * skips and what it keeps.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/progress/in_app_store.h"
#include "game/progress/store_items.h"

namespace {

// The returned node points into the caller's document, so that document must outlive its use.
pugi::xml_node parse(pugi::xml_document& document, const char* text) {
    EXPECT_TRUE(document.load_string(text));
    return document.document_element();
}

const char* kStore = R"(<store>
  <ignored name="life" value="99"/>
  <item name="life" price="300" value="4"/>
  text between items
  <item name="life" price="400" value="5"/>
  <!-- a comment -->
  <tier name="life" price="500" value="6" InAppKey="life6" annotation="shop_life" image="img life.png"/>
  <item name="refill_hint" price="100" endless="yes"/>
  <item name="error" value="lots"/>
  <item name="error" value="many" endless="1"/>
  <item name="bundle" value="1">
    <item name="deep" value="3">
      <item name="deeper" value="9"/>
    </item>
    <item name="deeper" value="7"/>
  </item>
</store>)";

TEST(StoreItems, OffersTheFirstTierAboveWhatIsHeldAndEndlessAlways) {
    pugi::xml_document document;
    ZCStoreItemList list;
    ASSERT_TRUE(list.load(parse(document, kStore)));
    // Three life tiers, refill_hint, two errors and the bundle make seven. The nested items stay
    // inside the bundle and are not counted.
    ASSERT_EQ(list.items.size(), 7u);  // from the first "item" on, every element, whatever its name

    struct Case {
        const char* name;
        int held;
        const char* price;  // of the item offered; null for none
    };
    // A tier must be strictly above the amount held: with 4 lives the tier of 4 is passed over and
    // the one at 400 is offered.
    const Case cases[] = {
        {"life", 3, "300"}, {"life", 4, "400"}, {"life", 5, "500"}, {"life", 6, nullptr},
        {"refill_hint", 1000000, "100"}, {"error", -5, ""},  // "lots" is no number: only the endless one
        {"nothing", 0, nullptr},
    };
    for (const Case& c : cases) {
        const ZCStoreItem* item = list.findItem(c.name, c.held);
        if (!c.price) {
            EXPECT_EQ(item, nullptr) << c.name << " " << c.held;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.name << " " << c.held;
        EXPECT_EQ(item->getText("price"), c.price) << c.name << " " << c.held;
    }
    // Neither error item has a price, so the value text is what shows which one was chosen.
    EXPECT_EQ(list.findItem("error", -5)->getText("value"), "many");

    const ZCStoreItem* tier = list.findItem("life", 5);
    // The attribute is written InAppKey in the XML but read back as "inapp".
    EXPECT_EQ(tier->getText("inapp"), "life6");
    EXPECT_EQ(tier->getText("annotation"), "shop_life");
    EXPECT_EQ(tier->getText("image"), "img life.png");
    EXPECT_EQ(tier->value(), 6);
    EXPECT_FALSE(tier->getBool("endless"));
}

TEST(StoreItems, NestedItemsAreSearchedDepthFirst) {
    pugi::xml_document document;
    ZCStoreItemList list;
    ASSERT_TRUE(list.load(parse(document, kStore)));
    // "deeper" 9 sits below "deep", which comes before "deeper" 7.
    EXPECT_EQ(list.findItem("deeper", 0)->value(), 9);
    // With 8 held, the 7 would not do but the nested 9 does; with 9 held, nothing is strictly
    // above.
    EXPECT_EQ(list.findItem("deeper", 8)->value(), 9);
    EXPECT_EQ(list.findItem("deeper", 9), nullptr);
    EXPECT_EQ(list.findItem("deep", 2)->value(), 3);
}

TEST(StoreItems, AMissingRootLoadsNothing) {
    ZCStoreItemList list;
    EXPECT_FALSE(list.load(pugi::xml_node()));
    EXPECT_TRUE(list.items.empty());
}

TEST(InAppStore, ReadsProductsAndTheStandInPricesThem) {
    pugi::xml_document document;
    ZCInAppStore store;
    ASSERT_TRUE(store.load(parse(document, R"(<inapp app_key="">
      <item name="a" product_id="id.a" type="c"/>
      <item name="b" product_id="id.b" type="Consumable"/>
      <product name="ignored" product_id="id.x"/>
      <item name="c" product_id="id.c" type="n"/>
      <item name="d" product_id="id.d" type="NON"/>
      <item name="e" product_id="id.e" type="x"/>
      <item name="f"/>
    </inapp>)"), "0123456789abcdef0123456789abcdef01234567", nullptr));

    // In order of the items: "c" and "Consumable" give 0, "n" and "NON" give 1, and an unknown or
    // absent type gives 2.
    const int32_t types[] = {0, 0, 1, 1, 2, 2};
    ASSERT_EQ(store.products.size(), 6u);
    for (size_t i = 0; i < store.products.size(); ++i) {
        const ZCInAppProduct& product = store.products[i];
        EXPECT_EQ(product.type, types[i]) << product.name;
        EXPECT_TRUE(product.valid);
        EXPECT_EQ(product.price, "TEST");
        EXPECT_EQ(product.valueText, "0");
        EXPECT_EQ(product.value, 0.0);
    }
    EXPECT_EQ(store.products[5].product_id, "");
    // Comparing addresses shows that the lookup returns the stored product itself, not a copy.
    EXPECT_EQ(store.findByName("c"), &store.products[2]);
    EXPECT_EQ(store.findByProductId("id.d"), &store.products[3]);
    EXPECT_EQ(store.findByName("ignored"), nullptr);
    EXPECT_EQ(store.findByProductId("id.x"), nullptr);
    EXPECT_FALSE(store.load(pugi::xml_node(), "", nullptr));
}

}  // namespace
