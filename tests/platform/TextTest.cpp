/*
 * Checks the text services one at a time: culture and region lookup with casing by language,
 * decoding and encoding of bytes, and property lists. Bad names and bad documents are expected to
 * give an empty result that tests as false.
 */
#include <gmock/gmock.h>

#include "platform/text/Culture.h"
#include "platform/text/PropertyList.h"
#include "platform/text/Unicode.h"

namespace Platform {
namespace {

using namespace std::string_literals;

TEST(Cultures, OnlyRealLanguagesAndRegionsAreFoundAndCaseFollowsThem) {
    EXPECT_EQ(CultureInfo::Find("DE-at")->Name(), "de-AT");
    // In turn: an empty region, an unknown language, an unknown region, a part too many, and no
    // language at all.
    for (const char* name : {"de-", "zz", "de-ZZ", "de-AT-x", "-"}) EXPECT_FALSE(CultureInfo::Find(name)) << name;
    EXPECT_EQ(RegionInfo::Find("at")->ThreeLetterISORegionName(), "AUT");
    // Turkish capitalises i with its dot, while the default culture below gives a plain I.
    EXPECT_EQ(CultureInfo::Find("tr-TR")->ToUpper("iş"), "İŞ");
    EXPECT_EQ(CultureInfo().ToUpper("iş"), "IŞ");
}

TEST(Unicode, AByteOrderMarkDecidesTheEncodingAndIsDropped) {
    EXPECT_EQ(Unicode::DecodeText("\xEF\xBB\xBFü"), "ü");
    // The s suffix keeps the zero byte, the high half of the last UTF-16 unit; a plain literal
    // would end before it.
    EXPECT_EQ(Unicode::DecodeText("\xFF\xFE\xFC\0"s), "ü");
    // These bytes are the mark of UTF-7, which is not honoured: the text comes back whole.
    EXPECT_EQ(Unicode::DecodeText("+/v8 plain"), "+/v8 plain");
    // Encoding writes no byte order mark.
    EXPECT_EQ(Unicode::EncodeText("ü", "utf-16le"), "\xFC\0"s);
}

TEST(PropertyLists, ValuesReadAsTheirTextAndAnythingButADictionaryAsNone) {
    const std::string dictionary =
        "<plist><dict><key>s</key><string>a &amp; b</string><key>i</key><integer>-3</integer>"
        "<key>r</key><real>2.5</real><key>b</key><true/><key>list</key><array/></dict></plist>";
    // The array under "list" has no text form and is left out without spoiling its neighbours.
    EXPECT_EQ(ReadPropertyList(dictionary), (PropertyList{{"s", "a & b"}, {"i", "-3"}, {"r", "2.5"}, {"b", "True"}}));
    // The first 40 characters end just after "a &amp;", inside an open string element.
    for (const std::string& bad :
         {""s, "garbage garbage"s, "bplist00"s, "<plist><array/></plist>"s, dictionary.substr(0, 40)}) {
        EXPECT_FALSE(ReadPropertyList(bad)) << bad;
    }
}

}  // namespace
}  // namespace Platform
