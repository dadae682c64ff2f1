// Tests of the settings store: values, types, keys and deletes.
#include "platform/store/SqliteStore.h"

#include "StoreValues.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace tf {
namespace {

using Value = SettingsStore::Value;
using test::entriesOf;
using test::KeyedValues;
using test::sameValue;
using test::setValue;

class SqliteStoreTest : public ::testing::Test {
protected:
    // The lambda quietens the log while it is being built, before the store below is made with it.
    // The store uses this member, so log must stay declared first.
    Log log = [] {
        Log quiet;
        quiet.setQuiet(true);
        return quiet;
    }();
    SqliteStore store{":memory:", log};
};

TEST_F(SqliteStoreTest, ReadsTheDefaultForAbsentKeysAndOtherTypes) {
    struct Case {
        const char* name;
        std::optional<Value> stored; // under "Volume"
        const char* readKey;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
        bool has;
    };
    // A read of another type gives that type's default and does not convert: the string "7" reads
    // as the integer 0. Keys are compared by case, so "volume" does not find "Volume", yet hasKey
    // is true whatever the stored type.
    const Case cases[] = {
        {"absent", std::nullopt, "Volume", 0, 0.0f, "", false},
        {"int", Value{7}, "Volume", 7, 0.0f, "", true},
        {"float", Value{2.5f}, "Volume", 0, 2.5f, "", true},
        {"string", Value{std::string("7")}, "Volume", 0, 0.0f, "7", true},
        {"other case", Value{7}, "volume", 0, 0.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's store, so without this the "absent" result would depend on
        // the order of the table.
        store.deleteAll();
        if (c.stored) setValue(store, "Volume", *c.stored);
        EXPECT_EQ(store.getInt(c.readKey), c.asInt);
        EXPECT_EQ(store.getFloat(c.readKey), c.asFloat);
        EXPECT_EQ(store.getString(c.readKey), c.asString);
        EXPECT_EQ(store.hasKey(c.readKey), c.has);
    }
}

TEST_F(SqliteStoreTest, ASetReplacesTheValueAndTypeUnderOneKey) {
    const std::pair<Value, Value> cases[] = {
        {Value{1}, Value{2}},
        {Value{1}, Value{0.5f}},
        {Value{0.5f}, Value{std::string("high")}},
        {Value{std::string("high")}, Value{3}},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << "from kind " << first.index() << " to kind " << second.index());
        store.deleteAll();
        setValue(store, "quality", first);
        setValue(store, "quality", second);
        const KeyedValues all = entriesOf(store);
        // A single entry shows that the new type replaced the old one and was not stored beside
        // it. The check stops the test before all[0] could read past an empty list.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].first, "quality");
        EXPECT_TRUE(sameValue(all[0].second, second));
    }
}

// A get cannot tell a stored 0 or "" from an absent key, since both give the same result; hasKey
// is the way to tell them apart.
TEST_F(SqliteStoreTest, HasKeyIsTrueEvenForValuesThatLookLikeDefaults) {
    store.setInt("zero", 0);
    store.setFloat("nothing", 0.0f);
    store.setString("empty", "");
    for (const char* key : {"zero", "nothing", "empty"}) EXPECT_TRUE(store.hasKey(key)) << key;
    EXPECT_FALSE(store.hasKey("missing"));
}

TEST_F(SqliteStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    store.setInt("a", 1);
    store.setString("b", "two");
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_TRUE(store.entries().empty());
    store.setInt("a", 3);
    EXPECT_EQ(store.getInt("a"), 3);
}

TEST_F(SqliteStoreTest, EntriesListEveryKeyInByteOrderWithItsValue) {
    store.setInt("b", 2);
    store.setString("a.b", "dotted");
    store.setFloat("B", 1.5f);
    store.setInt("", -1);
    store.setString("a", "first");
    // The keys are set in another order than this. By bytes, the empty key comes first, capital
    // "B" (0x42) comes before "a" (0x61), and "a" comes before the longer "a.b".
    const KeyedValues expected = {
        {"", Value{-1}}, {"B", Value{1.5f}}, {"a", Value{std::string("first")}},
        {"a.b", Value{std::string("dotted")}}, {"b", Value{2}},
    };
    EXPECT_EQ(entriesOf(store), expected);
}

TEST_F(SqliteStoreTest, KeysAndTextAreBoundNeverSpliced) {
    // Pasted into a statement, the quote would end the text and the rest would drop the table. The
    // second set shows that the table is still there to be written.
    const std::string hostile = "x'); DROP TABLE settings; --";
    store.setString(hostile, hostile);
    EXPECT_EQ(store.getString(hostile), hostile);
    store.setInt("after", 1);
    EXPECT_EQ(store.getInt("after"), 1);
}

TEST(SqliteStoreValues, EveryValueReadsBackExactlyAlsoAfterReopening) {
    // These are values that are easily lost on the way: the ends of each range, a negative zero,
    // the float right after 1, the smallest denormal, and a string with a zero byte inside. That
    // string needs its length of 10, or it would end after "nul". SQLite keeps reals as doubles,
    // which hold any finite float exactly.
    const Value values[] = {
        Value{0}, Value{-1}, Value{std::numeric_limits<std::int32_t>::min()},
        Value{std::numeric_limits<std::int32_t>::max()},
        Value{0.1f}, Value{1.0f / 3.0f}, Value{-0.0f}, Value{std::nextafter(1.0f, 2.0f)},
        Value{std::numeric_limits<float>::denorm_min()}, Value{std::numeric_limits<float>::min()},
        Value{std::numeric_limits<float>::max()}, Value{std::numeric_limits<float>::lowest()},
        Value{std::numeric_limits<float>::infinity()}, Value{-std::numeric_limits<float>::infinity()},
        Value{std::string()}, Value{std::string("h\xc3\xa9llo \xe2\x9c\x93")}, Value{std::string("nul\0inside", 10)},
        Value{std::string(100000, 'x')},
    };
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    Log log;
    log.setQuiet(true);
    const auto expectAll = [&](const SettingsStore& store) {
        const KeyedValues all = entriesOf(store);
        // An ASSERT leaves only this lambda, but that is enough to keep all[i] below within
        // bounds.
        ASSERT_EQ(all.size(), std::size(values));
        for (std::size_t i = 0; i < std::size(values); ++i) {
            // The 18 values get keys "k100" to "k117". Numbered from 0, "k10" would sort before
            // "k2" and the positions would no longer match.
            const std::string key = "k" + std::to_string(100 + i); // same length keeps key order = index order
            EXPECT_EQ(all[i].first, key);
            // Plain == would accept 0.0f for -0.0f, so the comparison goes through the helper.
            EXPECT_TRUE(sameValue(all[i].second, values[i])) << key;
            EXPECT_TRUE(sameValue(test::getValueLike(store, key, values[i]), values[i])) << key;
        }
    };
    {
        SqliteStore store(path, log);
        for (std::size_t i = 0; i < std::size(values); ++i) setValue(store, "k" + std::to_string(100 + i), values[i]);
        expectAll(store);
    }
    const SqliteStore reopened(path, log);
    expectAll(reopened);
}

// SQLite turns a NaN bound as a double into NULL, so getting one back takes special care. NaN is
// not equal to itself, hence isnan, and read as an integer it gives the default 0 like other
// floats.
TEST(SqliteStoreValues, NanStaysNan) {
    Log log;
    log.setQuiet(true);
    SqliteStore store(":memory:", log);
    store.setFloat("broken", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store.getFloat("broken")));
    EXPECT_EQ(store.getInt("broken"), 0);
}

} // namespace
} // namespace tf
