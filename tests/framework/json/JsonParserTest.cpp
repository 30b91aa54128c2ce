#include "framework/json/Json.h"
#include "framework/json/JsonParser.h"
#include "framework/json/JsonUtility.h"
#include "framework/utilities/Exceptions.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril {
namespace {

using JsonParserTest = EngineTest;

std::string Rewritten(std::string_view json) {
    return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(json));
}

TEST_F(JsonParserTest, CompactTextSurvivesReadingAndWriting) {
    for (const char* json : {"{}", "[]", R"([1,"a",{"b":true}])", R"([{"a":1},2,[3],null,[],{},"",0,1,2,{},12])",
                             R"({"n":null,"s":"null","f":1.50,"e":-0.5E+3})", R"({"a/b":"\"\\\b\f\n\r\t/"})",
                             R"(["\u0000\u000b\u007f\u00ad\u2028\ufeff","é😀"])"}) {
        EXPECT_EQ(Rewritten(json), json);
    }
}

TEST_F(JsonParserTest, TheReaderIsLenient) {
    const std::pair<const char*, const char*> cases[] = {
        {" \t\n", "{}"},
        {"{ \"a\" :\u00a012 , \"b\" : [ 1 , 2 ] }", R"({"a":12,"b":[1,2]})"},
        {R"({"o":{},"a":1,})", R"({"a":1,"o":{}})"},
        {R"({"a":1} trailing :::)", R"({"a":1})"},
        {R"({"a":1)", "{}"},
        {R"({"a":1,"b":{"c":2,"d":"unfinis)", R"({"a":1,"b":{"c":2}})"},
        {R"({"a":[1}})", R"({"a":{"0":1}})"},
        {R"(["x\u00e9\/","\ud83d\ude00","\ud83d!","\ud83d\u0041","\u 41 "])",
         R"(["xé/","😀","\ufffd!","\ufffdA","A"])"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(Rewritten(json), expected) << json;
}

TEST_F(JsonParserTest, ABareWordIsLoggedAndKeptAsAString) {
    EXPECT_EQ(Rewritten("[01,1e+,1.,-,a:b]"), R"(["01","1e+","1.","-","a:b"])");
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(5), Contains(StartsWith("The value 01 is not a proper unescaped value"))));
}

TEST_F(JsonParserTest, SyntaxErrorsSayWhatAndWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {"{:1}", "JSON error at '1' '{:1}': Read a ':' character, but there is no key before it."},
        {R"({"a":1"b":2})", R"(at '6' '{"a":1"b":2}': Read a '"' character, but currently parsing unenquoted value)"},
        {R"({"é😀":123456789, ü: 1, "and a long tail": 2})", R"(at '18' '23456789, ü: 1, "and a long ta': Read a 'ü')"},
        {R"(["\q"])", "The incoming character 'q' (113) is not a valid escaped character!"},
        {R"(["\u12g4"])", "The incoming unicode sequence '0x12g4' can not be parsed to an integer!"},
        {R"(["\u12)", "'0x12'"},
        {"[1,]", "A value is missing"},
        {R"({"a":})", "A value is missing"},
        {R"([\n])", "backslash"},
        {std::string(257, '['), "deeper than 256"},
        {std::string(1'000'000, '{'), "deeper than 256"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Rewritten(json); }, ThrowsMessage<InvalidJsonFormatException>(HasSubstr(message)));
    }
}

TEST_F(JsonParserTest, TextThatEndsDeepInsideEndsEveryLevel) {
    EXPECT_EQ(std::ranges::count(Rewritten(std::string(256, '[')), '{'), 256);
}

TEST_F(JsonParserTest, ALevelCanBeReadFromTheMiddleOfAText) {
    std::size_t end = 0;
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*JsonParser::ParseJsonToPropertyTree("x[1,[2]] y", 2, end)), "[1,[2]]");
    EXPECT_EQ(end, 7u);
    JsonParser::ParseJsonToPropertyTree("x[1,[2]", 2, end);
    EXPECT_EQ(end, 2u);
}

TEST_F(JsonParserTest, ARepeatedKeyFollowsTheExceptionPolicy) {
    const char* json = R"({"a":1,"a":2,"a":{},"b":3})";
    EXPECT_EQ(Rewritten(json), R"({"a":1,"b":3})");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    Exceptions::Initialize(nullptr);
    EXPECT_THROW(Rewritten(json), std::invalid_argument);
}

TEST_F(JsonParserTest, ANumberThatWasPatchedIntoATextIsWrittenInQuotes) {
    const auto tree = Json::GetPropertyTreeFromJson(R"({"a":1})");
    tree->Update(*Json::GetPropertyTreeFromJson(R"({"a":"one, two"})"));
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"a":"one, two"})");
}

TEST_F(JsonParserTest, PrettyPrintingLeavesStringsAlone) {
    EXPECT_EQ(JsonUtility::PrettyPrintJson(R"({"a\\":[1,"\",{"]})"),
              "{\n\t\"a\\\\\": [\n\t\t1,\n\t\t\"\\\",{\"\n\t]\n}");
}

}  // namespace

}  // namespace Nembril
