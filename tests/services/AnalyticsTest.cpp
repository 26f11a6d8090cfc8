/*
 * Checks analytics calls from the typed helpers down to the text that is stored. Some tests make a
 * RecordingAnalytics the current receiver through Analytics::Scoped and compare event names and
 * parameter texts; the others let JsonLinesAnalytics write into a temporary folder and parse the
 * lines back. The file tests share a fixture that sets LocalClock to a simulated moment, because
 * written lines carry a time. A receiver is declared before the Scoped that installs it, so it
 * outlives its registration.
 */
#include "services/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/LocalClock.h"
#include "core/LogCapture.h"
#include "services/JsonLinesAnalytics.h"
#include "services/RecordingAnalytics.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens parameters to name and text pairs, so one vector comparison covers names, texts and
// order. The pairs do not show whether a value was stored as a number, which is why the helper
// test checks isNumber() separately.
Pairs TextParams(const AnalyticsParams& params) {
  Pairs out;
  for (const AnalyticsParam& p : params) out.emplace_back(p.name, p.text());
  return out;
}

// Opens the file anew on each call, so it sees what is on disk at that moment. A file that cannot
// be opened gives an empty list, and a blank line counts as an entry, so the size checks also
// catch stray blank lines.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Parameters of a written line in file order (ordered parsing keeps the text's order).
Pairs LineParams(const nlohmann::ordered_json& line) {
  Pairs out;
  for (const auto& [name, value] : line.at("params").items()) {
    // dump() would put quotes around a string, so strings are taken raw: coin stays coin, while a
    // number such as 0.0125 becomes its JSON text.
    out.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return out;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  // The tests compare whole timestamps such as 2024-05-01T10:00:00, which needs a known starting
  // moment.
  void SetUp() override { LocalClock::UseSimulated(*DateTime::FromFields(2024, 5, 1, 10, 0, 0)); }
  // The clock is shared by the whole process, so tests that run later need the real one back.
  void TearDown() override { LocalClock::UseReal(); }
};

}  // namespace

TEST(Analytics, EventHelpersSendTheFixedNamesAndParametersInOrder) {
  struct Case {
    // Held as a function so that the call runs inside the loop, after a recorder is installed;
    // building the table logs nothing.
    std::function<void()> call;
    std::string event;
    Pairs params;
  };
  // The one-argument LogLevelStart must leave out current_gold altogether, not send a zero. Level
  // 0 and a negative gold amount pass through unchanged, and decimals appear in their short form:
  // 30.0 as "30", 0.1 as "0.1".
  const std::vector<Case> cases = {
      {[] { Analytics::LogLevelStart(3); }, "level_start", {{"level", "3"}}},
      {[] { Analytics::LogLevelStart(47, 250); }, "level_start", {{"level", "47"}, {"current_gold", "250"}}},
      {[] { Analytics::LogLevelStart(0, -20); }, "level_start", {{"level", "0"}, {"current_gold", "-20"}}},
      {[] { Analytics::LogLevelComplete(1, 12.5); }, "level_complete", {{"level", "1"}, {"timeplayed", "12.5"}}},
      {[] { Analytics::LogLevelComplete(10, 30.0); }, "level_complete", {{"level", "10"}, {"timeplayed", "30"}}},
      {[] { Analytics::LogLevelComplete(2, 0.1); }, "level_complete", {{"level", "2"}, {"timeplayed", "0.1"}}},
      {[] { Analytics::LogLevelFailed(4, 2); }, "level_failed", {{"level", "4"}, {"failcount", "2"}}},
      {[] { Analytics::LogEarnVirtualCurrency("coin", 35, "end_game"); },
       "earn_virtual_currency",
       {{"virtual_currency_name", "coin"}, {"value", "35"}, {"source", "end_game"}}},
      {[] { Analytics::LogEarnVirtualCurrency("skin", 1, "best_prize"); },
       "earn_virtual_currency",
       {{"virtual_currency_name", "skin"}, {"value", "1"}, {"source", "best_prize"}}},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so the count of one below covers this call alone.
    RecordingAnalytics recorder;
    Analytics::Scoped use(&recorder);
    c.call();
    ASSERT_EQ(recorder.events().size(), 1u) << c.event;
    EXPECT_EQ(recorder.events()[0].name, c.event);
    EXPECT_EQ(TextParams(recorder.events()[0].params), c.params) << c.event;
    // The helpers send even levels, counts and times as text, so no parameter may be stored as a
    // number.
    for (const AnalyticsParam& p : recorder.events()[0].params) EXPECT_FALSE(p.isNumber()) << p.name;
  }
}

TEST(Analytics, WithoutAReceiverEveryCallIsSkipped) {
  RecordingAnalytics before;
  Analytics::Scoped a(&before);
  {
    // Installing null hides the outer receiver; calls must not fall through to it.
    Analytics::Scoped none(nullptr);
    EXPECT_EQ(Analytics::Instance(), nullptr);
    Analytics::LogLevelStart(1, 2);
    Analytics::LogLevelComplete(1, 2.0);
    Analytics::LogLevelFailed(1, 1);
    Analytics::LogEarnVirtualCurrency("coin", 1, "end_game");
    Analytics::SetUserProperty("days_played", "1");
    Analytics::LogEvent("ads_inter_show");
  }
  // None of them reached the receiver from before, which gets the next call.
  Analytics::LogEvent("ads_open_show");
  // The one event is the call made after the inner scope ended, which also shows that leaving the
  // scope put the earlier receiver back.
  ASSERT_EQ(before.events().size(), 1u);
  EXPECT_EQ(before.events()[0].name, "ads_open_show");
  EXPECT_TRUE(before.properties().empty());
}

TEST(Analytics, ScopedRestoresThePreviousReceiver) {
  RecordingAnalytics outer;
  RecordingAnalytics inner;
  Analytics::Scoped a(&outer);
  {
    Analytics::Scoped b(&inner);
    Analytics::LogEvent("ads_inter_show");
  }
  Analytics::LogEvent("ads_open_show");
  ASSERT_EQ(inner.events().size(), 1u);
  // If the inner scope cleared the receiver on leaving instead of restoring it, outer would hold
  // no event; if nesting failed to redirect, it would hold two.
  ASSERT_EQ(outer.events().size(), 1u);
  EXPECT_EQ(outer.events()[0].name, "ads_open_show");
}

TEST(AnalyticsParam, TextsAndTheOneNumber) {
  EXPECT_EQ(AnalyticsParam("level", 12).text(), "12");
  // Sixteen digits are the shortest text that reads back as the same double as 1.0 / 3.0.
  EXPECT_EQ(AnalyticsParam::Decimal("t", 1.0 / 3.0).text(), "0.3333333333333333");
  EXPECT_EQ(AnalyticsParam::Decimal("t", 1e21).text(), "1e+21");
  const AnalyticsParam revenue = AnalyticsParam::Number("value", 0.0125);
  EXPECT_TRUE(revenue.isNumber());
  // std::get throws if the variant holds another alternative, so this also proves that the number
  // was kept as a double and not turned into text.
  EXPECT_EQ(std::get<double>(revenue.value), 0.0125);
  EXPECT_FALSE(AnalyticsParam("hero", "Thor").isNumber());
}

TEST_F(JsonLinesAnalyticsTest, JsonLinesAreValidJsonWithParametersInCallOrder) {
  TempFolder folder;
  {
    // The sink lives in an inner block, so it is destroyed before the file is read. Writing
    // without waiting for that is covered by a separate test.
    JsonLinesAnalytics sink(folder.str());
    ASSERT_TRUE(sink.isOpen());
    // Parameter names chosen so that alphabetical order differs from the call order.
    sink.LogEvent("earn_virtual_currency",
                  {{"virtual_currency_name", "coin"}, {"value", "35"}, {"source", "end_game"}});
    // The value parameter is the one Number among texts, so this line shows that both kinds keep
    // their JSON type side by side.
    sink.LogEvent("ad_impression", {{"ad_platform", "house"},
                                    {"ad_source", "desktop"},
                                    {"ad_unit_name", "reward"},
                                    {"ad_format", "REWARDED"},
                                    AnalyticsParam::Number("value", 0.0125),
                                    {"currency", "USD"}});
    sink.LogEvent("ads_inter_show", {});
    sink.SetUserProperty("days_played", "3");
  }
  const std::vector<std::string> lines = ReadLines(folder.str() + "/analytics.jsonl");
  // Three events and one user property, one line for each.
  ASSERT_EQ(lines.size(), 4u);
  std::vector<nlohmann::ordered_json> parsed;
  for (const std::string& line : lines) {
    // accept() reports malformed text without throwing, so a bad line fails with its content shown
    // before parse() could raise an exception.
    ASSERT_TRUE(nlohmann::json::accept(line)) << line;
    parsed.push_back(nlohmann::ordered_json::parse(line));
  }
  EXPECT_EQ(parsed[0].at("event"), "earn_virtual_currency");
  EXPECT_EQ(LineParams(parsed[0]), (Pairs{{"virtual_currency_name", "coin"}, {"value", "35"}, {"source", "end_game"}}));
  EXPECT_EQ(parsed[0].at("time"), "2024-05-01T10:00:00");
  EXPECT_TRUE(parsed[0].at("frame").is_number_integer());

  const auto& impression = parsed[1].at("params");
  EXPECT_EQ(LineParams(parsed[1]).front().first, "ad_platform");
  EXPECT_EQ(LineParams(parsed[1]).back().first, "currency");
  EXPECT_TRUE(impression.at("value").is_number_float());
  EXPECT_EQ(impression.at("value").get<double>(), 0.0125);
  EXPECT_TRUE(impression.at("ad_format").is_string());

  // An event without parameters still gets an empty object, so a reader can use "params" without
  // checking that it exists.
  EXPECT_TRUE(parsed[2].at("params").is_object());
  EXPECT_TRUE(parsed[2].at("params").empty());

  EXPECT_EQ(parsed[3].at("user_property"), "days_played");
  EXPECT_EQ(parsed[3].at("value"), "3");
  // Property lines carry "user_property" in place of "event", which is how a reader tells the two
  // kinds apart.
  EXPECT_FALSE(parsed[3].contains("event"));
}

TEST_F(JsonLinesAnalyticsTest, EachLineIsOnDiskAsSoonAsItIsLogged) {
  // Locals are destroyed in reverse order, so the folder declared first outlives the sink that has
  // a file open in it.
  TempFolder folder;
  JsonLinesAnalytics sink(folder.str());
  sink.LogEvent("level_start", {{"level", 0}});
  // Read while the sink is still open: the line must already be complete.
  std::vector<std::string> lines = ReadLines(sink.path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(nlohmann::json::accept(lines[0]));
  // 65 s after 10:00:00 gives the 10:01:05 expected in the second line.
  LocalClock::Advance(65.0);
  sink.LogEvent("level_failed", {{"level", 0}, {"failcount", 1}});
  lines = ReadLines(sink.path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1]).at("time"), "2024-05-01T10:01:05");
}

TEST_F(JsonLinesAnalyticsTest, LaterRunsAppendToTheSameFile) {
  TempFolder folder;
  { JsonLinesAnalytics(folder.str()).LogEvent("level_start", {{"level", 1}}); }
  { JsonLinesAnalytics(folder.str()).LogEvent("level_start", {{"level", 2}}); }
  const std::vector<std::string> lines = ReadLines(folder.str() + "/analytics.jsonl");
  // Each sink above is a temporary that is gone before the next one opens the file. Opening with
  // truncation would leave just the line for level 2.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["level"], "1");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["level"], "2");
}

TEST_F(JsonLinesAnalyticsTest, TextThatIsNotUtf8StillMakesAValidLine) {
  TempFolder folder;
  JsonLinesAnalytics sink(folder.str());
  // The bytes ff and fe never occur in UTF-8, and nlohmann's dump() throws on such text by
  // default. The test asks for a valid line but leaves open what replaces the bytes.
  sink.LogEvent("ad_inter_fail", {{"errormsg", std::string("bad \xff\xfe code")}});
  const std::vector<std::string> lines = ReadLines(sink.path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(nlohmann::json::accept(lines[0])) << lines[0];
}

TEST_F(JsonLinesAnalyticsTest, AFolderThatCannotBeWrittenDropsEventsAfterOneMessage) {
  TempFolder folder;
  // Must exist before the sink, because the sink already tries to open its file while it is being
  // constructed.
  LogCapture capture;
  JsonLinesAnalytics sink(folder.str() + "/missing/deeper");
  EXPECT_FALSE(sink.isOpen());
  sink.LogEvent("level_start", {{"level", 1}});
  sink.SetUserProperty("retent_type", "0");
  // One warning has to cover the failed open and both dropped calls, so a long session does not
  // fill the log.
  EXPECT_EQ(capture.Count("analytics", LogLevel::Warning), 1);
}

TEST_F(JsonLinesAnalyticsTest, TheHelpersReachTheFileThroughTheAccessPoint) {
  TempFolder folder;
  JsonLinesAnalytics sink(folder.str());
  // From here the static helpers write to the file sink, which joins the two halves tested
  // separately above: parameter texts and the line format.
  Analytics::Scoped use(&sink);
  Analytics::LogLevelComplete(5, 42.25);
  const std::vector<std::string> lines = ReadLines(sink.path());
  ASSERT_EQ(lines.size(), 1u);
  const auto line = nlohmann::ordered_json::parse(lines[0]);
  EXPECT_EQ(line.at("event"), "level_complete");
  EXPECT_EQ(LineParams(line), (Pairs{{"level", "5"}, {"timeplayed", "42.25"}}));
}

TEST(RecordingAnalytics, KeepsEventsAndPropertiesInOrder) {
  RecordingAnalytics recorder;
  EXPECT_EQ(recorder.Last(), std::nullopt);
  recorder.LogEvent("unlock_hero", {{"hero", "Thor"}});
  recorder.LogEvent("hero_selected", {{"hero", "Thor"}});
  recorder.LogEvent("unlock_hero", {{"hero", "Loki"}});
  recorder.SetUserProperty("days_played", "1");
  recorder.SetUserProperty("days_played", "2");
  ASSERT_EQ(recorder.EventsNamed("unlock_hero").size(), 2u);
  // The filtered list keeps the logged order, so index 1 is the later unlock, although another
  // event came between the two.
  EXPECT_EQ(recorder.EventsNamed("unlock_hero")[1].params[0].text(), "Loki");
  EXPECT_EQ(recorder.Last()->name, "unlock_hero");
  // A property set twice reads as its latest value; one that was not set gives an empty optional.
  EXPECT_EQ(recorder.PropertyValue("days_played"), "2");
  EXPECT_EQ(recorder.PropertyValue("retent_type"), std::nullopt);
  recorder.Clear();
  EXPECT_TRUE(recorder.events().empty());
}
