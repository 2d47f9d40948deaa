// show_message: the catalogue's texts in boxes without a title, the error
// alarm, and the button that was pressed.
#include "core/message_catalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "tests/core/message_box_support.h"

namespace {

// Failure messages name the case instead of dumping its bytes.
template <typename Case>
  requires requires(const Case& c) { c.name; }
// The constraint admits only types with a name member. GoogleTest finds this overload through the
// namespace of ShowCase; TextCase has no such member and is printed GoogleTest's default way.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

using pmtest::Effect;

constexpr ULONG ERROR_STYLE = MB_OK | MB_ERROR;                    // 64
constexpr ULONG QUESTION_STYLE = MB_YESNOCANCEL | MB_ICONQUESTION;  // 21
// Works as a marker because no row presses a button with the value 0.
constexpr ULONG NO_ANSWER = 0;  // no box is expected

// Keeps the order and the repeats but drops the details, so one comparison with a list checks
// which effects happened, how often and in what order.
std::vector<Effect> effect_kinds() {
  std::vector<Effect> kinds;
  for (const auto& e : pmtest::effects()) kinds.push_back(e.kind);
  return kinds;
}

struct ShowCase {
  const char* name;
  MessageId id;
  ULONG style;
  // BOOL rather than bool, so that the row with 7 hands show_message that very value.
  BOOL alarm;
  ULONG answer;               // the button pressed, NO_ANSWER when no box may open
  std::vector<Effect> effects;  // in the order they happened
  // Some rows give the plain number, which pins the constant's value too: 6, 7 and 2 for Yes, No
  // and Cancel, 65535 for MBID_ERROR.
  ULONG result;
};

// Ids 5, 0 and 40 have no text. For them the alarm is expected even when the caller asked for
// none, and a caller who did ask still gets one, not two.
const ShowCase showCases[] = {
    // name, id, style, alarm, button pressed, effects, result
    {"OkWithoutAlarm", MSG_CANNOT_OPEN_INPUT, ERROR_STYLE, FALSE, MBID_OK, {Effect::MessageBox}, MBID_OK},
    {"AlarmOnceBeforeTheBox", MSG_INIT_FAILED, ERROR_STYLE, TRUE, MBID_OK, {Effect::Alarm, Effect::MessageBox}, MBID_OK},
    {"AnyNonzeroAlarmCounts", MSG_MAIN_WINDOW_FAILED, ERROR_STYLE, 7, MBID_OK, {Effect::Alarm, Effect::MessageBox}, MBID_OK},
    {"QuestionYes", MSG_FILE_EXISTS, QUESTION_STYLE, FALSE, MBID_YES, {Effect::MessageBox}, 6},
    {"QuestionNo", MSG_FILE_EXISTS, QUESTION_STYLE, FALSE, MBID_NO, {Effect::MessageBox}, 7},
    {"QuestionCancel", MSG_FILE_EXISTS, QUESTION_STYLE, FALSE, MBID_CANCEL, {Effect::MessageBox}, 2},
    {"NoTextAlarmsAnyway", 5, ERROR_STYLE, FALSE, NO_ANSWER, {Effect::Alarm}, 65535},
    {"NoTextAlarmsOnlyOnce", 5, ERROR_STYLE, TRUE, NO_ANSWER, {Effect::Alarm}, 65535},
    {"IdZeroHasNoText", 0, ERROR_STYLE, FALSE, NO_ANSWER, {Effect::Alarm}, MBID_ERROR},
    {"IdBeyondTheTable", 40, ERROR_STYLE, FALSE, NO_ANSWER, {Effect::Alarm}, MBID_ERROR},
};

class ShowMessageTest : public RecordingTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(ShowMessageTest, AlarmsShowsAndReturnsTheButton) {
  const ShowCase& c = GetParam();
  // The answer has to be queued before the call, which returns only once the box is answered. Rows
  // without a box queue nothing, or the pending count below would not be 0.
  if (c.answer != NO_ANSWER) pmtest::answer_message_box(c.answer);
  EXPECT_EQ(show_message(HWND_DESKTOP, c.id, c.style, c.alarm), c.result);
  EXPECT_EQ(effect_kinds(), c.effects);
  // Runs zero times when no alarm was recorded; the comparison above already settles whether there
  // had to be one.
  for (const auto& alarm : pmtest::effects_of(Effect::Alarm)) EXPECT_EQ(alarm.alarmType, WA_ERROR);
  EXPECT_EQ(pmtest::pending_modal_actions(), 0u);
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(MessageCatalogue, ShowMessageTest, testing::ValuesIn(showCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  MessageId id;
  const char* text;
};

// Texts are compared whole, so the two spaces after "exists." count.
const TextCase catalogue[] = {
    // id, text shown
    {MSG_INIT_FAILED, "Initialization failed."},
    {MSG_MAIN_WINDOW_FAILED, "Failed to create main window."},
    {MSG_CANNOT_OPEN_INPUT, "Cannot open input file."},
    {MSG_CANNOT_OPEN_OUTPUT, "Cannot open output file."},
    {MSG_HELP_LOAD_FAILED, "Failed to load help manager."},
    {MSG_STRING_LOAD_FAILED, "Failed to load string."},
    {MSG_HELP_DISPLAY_FAILED, "Failed to display help panel."},
    {MSG_EXIT_LIST_FAILED, "Cannot load Exit List processor."},
    {MSG_FILE_EXISTS, "The file exists.  Do you want to overwrite it?"},
    {MSG_FILE_INFO_ERROR, "Error getting file information."},
    {MSG_NO_MEMORY, "Not enough memory."},
    {MSG_READ_ERROR, "Error reading file."},
    {MSG_NO_WORDS_CHOSEN, "No words are chosen. Choose some under Options."},
};

class CatalogueTextTest : public RecordingTest, public testing::WithParamInterface<TextCase> {};

TEST_P(CatalogueTextTest, BoxShowsTheWholeTextWithoutCaption) {
  ASSERT_NE(test_owner_window(), NULLHANDLE);
  pmtest::answer_message_box(MBID_OK);
  EXPECT_EQ(show_message(test_owner_window(), GetParam().id, ERROR_STYLE, FALSE), MBID_OK);
  auto boxes = pmtest::effects_of(Effect::MessageBox);
  // Stops the test here unless there is exactly one box, since the lines below index boxes[0].
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetParam().text);
  EXPECT_EQ(boxes[0].window, test_owner_window());
  EXPECT_EQ(boxes[0].style, ERROR_STYLE);
  // The same for every row: the box's window id does not follow the message id.
  EXPECT_EQ(boxes[0].windowId, 1001u);
  EXPECT_FALSE(boxes[0].hasCaption);
  EXPECT_EQ(boxes[0].result, MBID_OK);
}

// The test name is built from the id, so an id may appear in only one row.
INSTANTIATE_TEST_SUITE_P(MessageCatalogue, CatalogueTextTest, testing::ValuesIn(catalogue),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

using MessageCatalogueFailures = RecordingTest;

TEST_F(MessageCatalogueFailures, TextThatCannotBeLoadedAlarmsAndShowsNoBox) {
  // This message has a text, so only the fault makes the load fail. The second argument ties the
  // fault to this message's load; to test another message, change both together.
  pmtest::fail_call("WinLoadMessage", "3");
  EXPECT_EQ(show_message(HWND_DESKTOP, MSG_CANNOT_OPEN_INPUT, ERROR_STYLE, FALSE), MBID_ERROR);
  EXPECT_EQ(effect_kinds(), std::vector<Effect>{Effect::Alarm});
}

TEST_F(MessageCatalogueFailures, BoxThatCannotBeCreatedGivesTheError) {
  pmtest::fail_call("WinMessageBox");
  EXPECT_EQ(show_message(HWND_DESKTOP, MSG_INIT_FAILED, ERROR_STYLE, TRUE), MBID_ERROR);
  // The alarm comes before the box is attempted, so it is recorded although the box fails, and the
  // failed box leaves no effect. The fixture's TearDown resets the fault.
  EXPECT_EQ(effect_kinds(), std::vector<Effect>{Effect::Alarm});
}

}  // namespace
