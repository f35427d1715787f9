/*
 * Checks how a record is turned into JSON text and back. A sample type with a member of each
 * supported kind lists its fields once, and that one list serves both directions. The tests go
 * from exact output, through missing and loosely written input, to input that must be refused.
 */
#include "framework/json/JsonRecord.h"
#include "framework/ids/AdType.h"
#include "framework/ids/LocationId.h"
#include "framework/json/DataBind.h"

#include <gmock/gmock.h>

namespace wisp {

namespace {

struct Sample {
    // The order of these calls is the order of the written text, and the strings are the names
    // looked up when reading.
    void Map(JsonRecord& json) {
        json("Count", count)("Share", share)("On", on)("Place", place)("Ad", ad)("Age", age);
        json("Flags", flags)("Binds", binds)("Table", table)("When", when);
    }

    // The defaults differ from zero where they can, so a member that was left alone can be told
    // from one that was reset.
    int count = 7;
    float share = 0.1f;
    bool on = false;
    LocationId place = LocationId::Docks;
    AdType ad = AdType::Banner;
    std::optional<int> age;
    std::vector<bool> flags;
    std::vector<DataBind> binds;
    std::map<std::string, int> table;
    DateTime when;
};

TEST(JsonRecord, WritesMembersInOrderAndReadsThemBack) {
    const Sample sample{
        .flags = {true, false}, .binds = {{{3, "é"}}}, .table = {{"a", 1}, {"A", 2}}, .when = {86400, 3600}};
    // The time is 86400 seconds in UTC, the start of 2 January, shown with its offset of 3600 as
    // 01:00:00+01:00. The map sorts by character code, which puts A before a.
    const std::string text =
        R"({"Count":7,"Share":0.1,"On":false,"Place":"Docks","Ad":"Banner","Age":null,)"
        R"("Flags":[true,false],"Binds":[{"Id":3,"Description":"é"}],"Table":{"A":2,"a":1},)"
        R"("When":"1970-01-02T01:00:00+01:00"})";
    EXPECT_EQ(ToJsonText(sample), text);
    EXPECT_EQ(ToJsonText(*ParseJson<Sample>(text)), text);
}

TEST(JsonRecord, WhatIsMissingOrNullKeepsItsDefault) {
    for (const char* text :
         {"{}", R"({"Count":null,"Place":null,"Binds":null,"Later":[1],"$type":"Evil, Code"})"})
        EXPECT_EQ(ToJsonText(ParseJson<Sample>(text).value()), ToJsonText(Sample())) << text;
    // A null in place of the whole record gives no record at all, unlike a null member.
    EXPECT_FALSE(ParseJson<Sample>("null"));
}

TEST(JsonRecord, ReadsWhatOtherWritersWrite) {
    // Accepted here are a name in another case, a number or flag in quotes, an enum by number or
    // in lower case, and 4.0 for a whole number. The fraction of a second is dropped, leaving 60.
    const Sample sample = ParseJson<Sample>(R"({"count":"12","Share":2,"On":"True","Place":2,"Ad":"rewarded",
        "Age":4.0,"When":"1970-01-01T00:01:00.1234567Z"})")
                              .value();
    EXPECT_EQ(sample.count, 12);
    EXPECT_EQ(sample.share, 2);
    EXPECT_TRUE(sample.on);
    EXPECT_EQ(sample.place, LocationId::Suburb);
    EXPECT_EQ(sample.ad, AdType::Rewarded);
    EXPECT_EQ(sample.age, 4);
    EXPECT_EQ(sample.when.seconds, 60);
}

TEST(JsonRecord, AnUnknownMemberIsTheDefaultOnlyWithTheConverter) {
    // The member starts as Banner, so Unknown shows that the bad value was replaced and not merely
    // skipped.
    for (const char* text : {R"({"Ad":"Hologram"})", R"({"Ad":{}})", R"({"Ad":1.5})"})
        EXPECT_EQ(ParseJson<Sample>(text)->ad, AdType::Unknown) << text;
    EXPECT_THROW(ParseJson<Sample>(R"({"Place":"Moon"})"), JsonError);
}

TEST(JsonRecord, RefusesWrongKindsAndNamesThePlace) {
    for (const char* text :
         {"", "{", "[]", R"({"Count":1.5})", R"({"Count":99999999999})", R"({"Share":1e999})",
          R"({"On":"maybe"})", R"({"Flags":3})", R"({"When":"2021-02-30"})", R"({"When":"2021-02-03T10"})"})
        EXPECT_FALSE(TryParseJson<Sample>(text)) << text;
    // Nesting this deep has to be refused as an error; a reader that called itself for each
    // bracket without a limit could run out of stack.
    EXPECT_FALSE(
        TryParseJson<Sample>(R"({"Count":)" + std::string(200000, '[') + std::string(200000, ']') + "}"));
    // The message gives the path to the bad value, with list positions counted from zero.
    EXPECT_THAT([] { ParseJson<Sample>(R"({"Binds":[{},{"Id":[]}]})"); },
                testing::ThrowsMessage<JsonError>("$.Binds[1].Id is not a whole number"));
}

} // namespace

} // namespace wisp
