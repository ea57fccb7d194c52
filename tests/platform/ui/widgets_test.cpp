/*
 * Loads small JSON scenes with buttons, toggles and input fields, works them through the UI system
 * and checks what their wired actions did. Most scenes hold a Tally component outside the canvas,
 * whose operations the widgets call by name and whose counters the tests read afterwards. Input
 * arrives by three routes: a scripted click on an object's path, events given straight to the UI
 * router, and a pointer injected into the input system, which is handled in the next frame. Scenes
 * that load through the game run one frame before anything is clicked.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "event_recorder.h"
#include "platform/core/log.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_loader.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "support/frame_pixels.h"
#include "support/ui_fixture.h"

namespace gs::test {

// The receiving end of wired actions.
class Tally : public Behaviour {
public:
    int bumps = 0;
    // -1 stands for "never set", so a test can tell a delivered value from none.
    int last = -1;
    // Kept as a list, like the texts below, so that tests can check the order and number of calls
    // and not just the last value.
    std::vector<bool> flags;
    std::vector<std::string> texts;
    Ref<GameObject> shown;  // what show() activates
    void bump() { ++bumps; }
    // Needs `shown` to be wired in the scene; the one scene that calls this operation does so.
    void show() { shown->setActive(true); }
    void set(int value) { last = value; }
    void flag(bool value) { flags.push_back(value); }
    void note(std::string value) { texts.push_back(std::move(value)); }
    // Publishes the names that scene JSON uses. The operations differ in what they take (nothing,
    // an int, a bool or a string), which lets the tests cover both fixed arguments from the scene
    // and values handed over by the widget.
    template <class T> static void describe(T& t) {
        t.operation("bump", &Tally::bump);
        t.operation("set", &Tally::set);
        t.operation("flag", &Tally::flag);
        t.operation("note", &Tally::note);
        t.operation("show", &Tally::show);
        t.field("shown", &Tally::shown);
    }
};

}  // namespace gs::test

using gs::test::Tally;
// Makes "Tally" usable as a component type in the scenes below. It is given the bare name, hence
// the using declaration before it.
GS_COMPONENT(Tally);

namespace {

using namespace gs::test;

// Builds one entry for an onClick, onValueChanged or onEndEdit list. The argument is pasted in as
// raw JSON: action("set", "7") passes the number 7, and a string would have to bring its own
// quotes. An empty argument leaves the key out.
std::string action(const std::string& operation, const std::string& argument = "") {
    return R"({"target":"#tally","component":"Tally","operation":")" + operation + "\"" +
           (argument.empty() ? "" : R"(,"argument":)" + argument) + "}";
}

// The Tally is a root object beside the canvas, so tests find it at "Tally" and not under
// "Canvas/"; its id is what "#tally" in the actions refers to.
std::string sceneWith(const std::string& children) {
    return canvasScene(children, "", R"({"id":"tally","name":"Tally","components":[{"type":"Tally"}]})");
}

gs::UiSystem& ui(TestGame& game) { return *game.engine().system<gs::UiSystem>(); }

TEST(Button, ClickRunsItsActionsAndListenersOnlyWhileInteractable) {
    TestGame game;
    game.loadJson(sceneWith(uiObject("Go", "", R"({"type":"Image"},{"type":"Button","onClick":[)" + action("bump") + "," +
                                                       action("set", "7") + "]}")));
    game.frames(1);
    auto& button = game.component<gs::Button>("Canvas/Go");
    int heard = 0;
    // A listener added in code runs beside the actions from the scene: one click must reach both.
    button.addListener([&] { ++heard; });
    EXPECT_TRUE(ui(game).click("Canvas/Go"));
    auto& tally = game.component<Tally>("Tally");
    EXPECT_EQ(tally.bumps, 1);
    EXPECT_EQ(tally.last, 7);
    EXPECT_EQ(heard, 1);
    button.setInteractable(false);
    // No frame has run since the change, so setInteractable itself applies the disabled tint.
    EXPECT_EQ(game.component<gs::Image>("Canvas/Go").tint, button.disabledColor);
    ui(game).click("Canvas/Go");
    EXPECT_EQ(tally.bumps, 1);
    EXPECT_EQ(heard, 1);
}

TEST(Button, PressedLookTintsTheTargetGraphicUntilRelease) {
    TestGame game;
    game.loadJson(sceneWith(uiObject("Go", "", R"({"type":"Image","color":[1,0,0,1]},{"type":"Button"})")));
    game.frames(1);
    auto& router = ui(game).router();
    auto& image = game.component<gs::Image>("Canvas/Go");
    router.pointerDown(0, {360, 640});
    // The pressed tint multiplies the image's own colour: red 1 becomes 0.78, while green and blue
    // stay 0 and alpha stays 1.
    EXPECT_EQ(image.drawColor(), glm::vec4(0.78f, 0, 0, 1));
    router.pointerUp(0, {360, 640});
    EXPECT_EQ(image.drawColor(), glm::vec4(1, 0, 0, 1));
}

TEST(Action, LoadingRejectsUnknownComponentsAndOperations) {
    struct Case {
        std::string action;
        std::string error;
    };
    // The last case leaves out the operation altogether, which is an error of its own and not an
    // unknown name.
    const Case cases[] = {
        {R"({"target":"#tally","component":"Nope","operation":"bump"})", "no component type 'Nope'"},
        {R"({"target":"#tally","component":"Tally","operation":"jump"})", "Tally has no operation 'jump'"},
        {R"({"target":"#tally","component":"Tally"})", "needs"},
    };
    for (const Case& c : cases) {
        TestGame game;
        // Builds the scene directly so that the errors come back in the result, where they can be
        // counted and read.
        const gs::LoadResult result = gs::buildScene(game.world(), gs::Json::parse(sceneWith(uiObject("Go", "", R"({"type":"Button","onClick":[)" + c.action + "]}"))), "fixture");
        // An ASSERT, because the lines below index the first error.
        ASSERT_EQ(result.errors.size(), 1u) << c.action;
        EXPECT_NE(std::string(result.errors[0].what()).find(c.error), std::string::npos) << result.errors[0].what();
        EXPECT_NE(std::string(result.errors[0].what()).find("Canvas/Go"), std::string::npos) << "the error names the object";
    }
}

TEST(Action, AMissingTargetIsLoggedOnceAndSkipped) {
    TestGame game;
    game.loadJson(sceneWith(uiObject("Go", "", R"({"type":"Image"},{"type":"Button","onClick":[)" + action("bump") + "]}")));
    game.frames(1);
    game.world().destroy(game.find("Tally"));
    game.frames(1);
    // Drops what was logged up to here, so the count covers the two clicks alone.
    game.log().clearLines();
    ui(game).click("Canvas/Go");
    ui(game).click("Canvas/Go");
    int warnings = 0;
    for (const auto& line : game.log().lines()) warnings += line.text.find("Tally.bump not run") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// The toggle starts out on: the scene gives no state, and the first click turns it off. Each click
// calls both actions, `flag` with the new state and `bump`, which takes no argument, without it.
TEST(Toggle, AClickFlipsItShowsItsGraphicAndPassesTheStateToOperationsThatTakeOne) {
    TestGame game;
    game.loadJson(sceneWith(uiObject("Sound", "", R"({"type":"Image"},{"type":"Toggle","graphic":"#on","onValueChanged":[)" +
                                                           action("flag") + "," + action("bump") + "]}",
                                     R"({"id":"on","name":"On","components":[{"type":"RectTransform"}]})")));
    game.frames(1);
    std::vector<bool> heard;
    game.component<gs::Toggle>("Canvas/Sound").addListener([&](bool on) { heard.push_back(on); });
    ui(game).click("Canvas/Sound");
    EXPECT_FALSE(game.get("Canvas/Sound/On").activeSelf());
    ui(game).click("Canvas/Sound");
    EXPECT_TRUE(game.get("Canvas/Sound/On").activeSelf());
    auto& tally = game.component<Tally>("Tally");
    EXPECT_EQ(tally.flags, (std::vector<bool>{false, true}));
    EXPECT_EQ(tally.bumps, 2);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The second argument turns notification off. The toggle is on after two clicks, so this is a
    // real change of state, and the unchanged count shows that it was kept quiet.
    game.component<gs::Toggle>("Canvas/Sound").setIsOn(false, false);
    EXPECT_EQ(tally.bumps, 2) << "a quiet change runs nothing";
}

// A field wired so that the Tally records its life: `note` receives the whole text at each change
// and `bump` counts the ends of edits. The typed text and the hint are separate child objects,
// found by their ids.
std::string nameField(int limit) {
    return uiObject("Name", "", R"({"type":"Image"},{"type":"InputField","textComponent":"#shown","placeholder":"#hint","characterLimit":)" +
                                    std::to_string(limit) + R"(,"onValueChanged":[)" + action("note") + R"(],"onEndEdit":[)" +
                                    action("bump") + "]}",
                    R"({"id":"shown","name":"Text","components":[{"type":"RectTransform"},{"type":"Text"}]},)"
                    R"({"id":"hint","name":"Hint","components":[{"type":"RectTransform"},{"type":"Text","text":"Player 1"}]})");
}

TEST(InputField, TypingGoesToTheFocusedFieldUpToItsLimit) {
    TestGame game;
    game.loadJson(sceneWith(nameField(4)));
    game.frames(1);
    auto& router = ui(game).router();
    auto& field = game.component<gs::InputField>("Canvas/Name");
    // Text sent while no field has the focus is dropped, not kept for the field that gets it next.
    router.textInput("x");
    EXPECT_EQ(field.text, "") << "nothing is focused yet";
    ui(game).click("Canvas/Name");
    ASSERT_TRUE(field.focused);
    router.textInput("Zoë");
    // Three characters are already there, so the limit of 4 lets in the "a" and cuts the "b".
    router.textInput("ab");
    EXPECT_EQ(field.text, "Zoëa") << "four characters, the ë being two bytes";
    EXPECT_FALSE(game.get("Canvas/Name/Hint").activeSelf());
    router.keyDown(SDLK_BACKSPACE);
    // The text component already matches the field, though no frame has run since the key.
    EXPECT_EQ(game.component<gs::Text>("Canvas/Name/Text").text, "Zoë");
    router.keyDown(SDLK_RETURN);
    EXPECT_FALSE(field.focused);
    auto& tally = game.component<Tally>("Tally");
    // One entry for each change: the first text, the part of "ab" that fitted, and the backspace.
    // Taking the focus and pressing Return add none, and Return accounts for the single bump.
    EXPECT_EQ(tally.texts, (std::vector<std::string>{"Zoë", "Zoëa", "Zoë"}));
    EXPECT_EQ(tally.bumps, 1);
}

// A character here is what a reader sees as one, however many code points it takes. The joined
// family is five code points and 18 bytes yet counts once, so "abc" and the family fill a limit of
// 4. Counting bytes or code points would leave half an emoji behind, both at the limit and after a
// backspace.
TEST(InputField, TheLimitCutsBetweenWholeCharactersAndBackspaceTakesAWholeOne) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // three people joined: one emoji
    const std::string thumb = "\U0001F44D\U0001F3FD";                            // a thumb and its skin tone
    const std::string flag = "\U0001F1EB\U0001F1F7";                             // two regional letters: one flag
    const std::string accent = "e\u0301";                                        // e and a combining acute
    struct Case {
        const char* what;
        // Each string is a text event of its own, so the limit has to count what earlier events
        // left in the field.
        std::vector<std::string> typed;
        std::string kept;
        std::string afterBackspace;
    };
    // Five flags are ten regional letters in a row, which must be paired from the start: four
    // pairs fit, and a backspace removes two letters. In the last case the literal is split before
    // "bc" because those letters would otherwise be read as part of the \xfe escape.
    const Case cases[] = {
        {"a joined emoji at the limit stays whole", {"abc", family + "x"}, "abc" + family, "abc"},
        {"an emoji typed past the limit is left out whole", {"abcd", thumb}, "abcd", "abc"},
        {"a skin tone belongs to its emoji", {"ab", thumb, "cd"}, "ab" + thumb + "c", "ab" + thumb},
        {"a flag is one character", {flag, flag, flag, flag, flag}, flag + flag + flag + flag, flag + flag + flag},
        {"a combining accent is part of its letter", {"a" + accent + "bcd"}, "a" + accent + "bc", "a" + accent + "b"},
        {"a stray byte counts alone", {"a\xff\xfe" "bc"}, "a\xff\xfe" "b", "a\xff\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame game;
        game.loadJson(sceneWith(nameField(4)));
        game.frames(1);
        auto& field = game.component<gs::InputField>("Canvas/Name");
        ui(game).click("Canvas/Name");
        for (const std::string& text : c.typed) ui(game).router().textInput(text);
        EXPECT_EQ(field.text, c.kept);
        ui(game).router().keyDown(SDLK_BACKSPACE);
        EXPECT_EQ(field.text, c.afterBackspace);
    }
}

// A 600 x 100 field at the screen's centre (60 .. 660, 590 .. 690), its text
// white on nothing: the lit columns are the text's and the caret's.
TEST(InputField, AFocusedFieldShowsABlinkingCaretAfterItsText) {
    TestGame game;
    // The field has no Image, so no background adds lit pixels to the scan.
    game.loadJson(canvasScene(uiObject(
        "Name", R"("sizeDelta":[600,100])", R"({"type":"InputField","textComponent":"#shown"})",
        R"({"id":"shown","name":"Text","components":[{"type":"RectTransform","sizeDelta":[600,100]},)"
        R"({"type":"Text","fontSize":60,"alignment":"middleLeft"}]})")));
    game.frames(1);
    // The rightmost lit column of the field, or -1.
    auto rightmostInk = [&] {
        const Frame f = renderFrame(game);
        int rightmost = -1;
        for (int y = 590; y < 690; ++y)
            for (int x = 60; x < 660; ++x)
                if (f.at(x, y).r > 0.5f) rightmost = std::max(rightmost, x);
        return rightmost;
    };
    EXPECT_EQ(rightmostInk(), -1) << "an empty field without the focus shows nothing";
    ui(game).click("Canvas/Name");
    // The left-aligned text starts at the field's left edge, x = 60, and so does a caret with no
    // text before it.
    const int caretAlone = rightmostInk();
    EXPECT_GE(caretAlone, 60) << "the caret shows in the empty field";
    EXPECT_LT(caretAlone, 66) << "at its left edge, a bar a few pixels wide";
    game.frames(36);
    EXPECT_EQ(rightmostInk(), -1) << "it blinks: gone for the second half of each second";
    // The 36 frames led into the dark half of the blink; 30 more bring the lit half round again.
    // At 60 frames a second that is 0.6 s and then 1.1 s. Without this wait the caret would be
    // missing from the next measurement.
    game.frames(30);
    ui(game).router().textInput("WW");
    const int withCaret = rightmostInk();
    ui(game).router().keyDown(SDLK_RETURN);
    // Return takes the focus away and leaves the text, so the difference from the measurement
    // before it is the caret alone.
    const int textAlone = rightmostInk();
    EXPECT_GT(textAlone, caretAlone) << "the text is drawn";
    EXPECT_GT(withCaret, textAlone) << "the caret follows the text, and goes with the focus";
}

TEST(InputField, TabMovesTheFocusToTheNextFieldThatTakesIt) {
    TestGame game;
    const std::string field = R"({"type":"Image"},{"type":"InputField"})";
    // The offsets of 300 up and down keep the three fields apart, so the click on the first does
    // not land on another. The one that takes no typing sits between the other two.
    game.loadJson(sceneWith(uiObject("First", R"("anchoredPosition":[0,300])", field) + "," +
                            uiObject("Off", "", R"({"type":"Image"},{"type":"InputField","interactable":false})") + "," +
                            uiObject("Second", R"("anchoredPosition":[0,-300])", field)));
    game.frames(1);
    auto& first = game.component<gs::InputField>("Canvas/First");
    auto& second = game.component<gs::InputField>("Canvas/Second");
    ui(game).router().keyDown(SDLK_TAB);
    EXPECT_FALSE(first.focused || second.focused) << "Tab focuses nothing while no field has the focus";
    ui(game).click("Canvas/First");
    ASSERT_TRUE(first.focused);
    // From the first field the focus has to skip the disabled one; the next Tab, from the last
    // field, wraps round to the first.
    ui(game).router().keyDown(SDLK_TAB);
    EXPECT_FALSE(first.focused);
    EXPECT_TRUE(second.focused) << "past the field that takes no typing";
    ui(game).router().keyDown(SDLK_TAB);
    EXPECT_TRUE(first.focused) << "round to the first";
}

TEST(InputField, ScriptedTextReplacesTheTextAndEndsTheEdit) {
    TestGame game;
    // A limit of 0 does not cut the text: "Ann" is kept whole.
    game.loadJson(sceneWith(nameField(0)));
    game.frames(1);
    // The script names the field by its path under "text" and gives the new text as "value". It
    // counts as one change and one finished edit, not one change per letter, and needs no click
    // beforehand.
    EXPECT_TRUE(ui(game).scriptEvent(gs::Json::parse(R"({"t":0,"text":"Canvas/Name","value":"Ann"})")));
    EXPECT_EQ(game.component<gs::InputField>("Canvas/Name").text, "Ann");
    EXPECT_EQ(game.component<Tally>("Tally").texts, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(game.component<Tally>("Tally").bumps, 1);
    EXPECT_FALSE(game.component<gs::InputField>("Canvas/Name").focused);
}

TEST(InputField, PressingElsewhereEndsTheEdit) {
    TestGame game;
    game.loadJson(sceneWith(nameField(0)));
    game.frames(1);
    ui(game).click("Canvas/Name");
    // A point near the screen's corner, well away from the field at its centre.
    ui(game).router().pointerDown(0, {5, 5});
    EXPECT_FALSE(game.component<gs::InputField>("Canvas/Name").focused);
    EXPECT_EQ(game.component<Tally>("Tally").bumps, 1);
}

// The UI looks at the world under a press before input does; an edit the
// press ends may change what lies there, and input finds the world as it is.
TEST(InputField, APressThatEndsTheEditGoesToTheShapeUnderItOnceTheEditHasEnded) {
    TestGame game;
    // The cover is at z = -1, nearer to the camera at z = -10 than the puck at z = 0, and starts
    // inactive. Ending the edit calls `show`, which activates it in front of the puck at the same
    // x and y.
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Puck","position":[3,0,0],"components":[{"type":"SphereCollider"},{"type":"MouseRecorder"}]},
      {"id":"cover","name":"Cover","active":false,"position":[3,0,-1],"components":[{"type":"SphereCollider"},{"type":"MouseRecorder"}]},
      {"id":"tally","name":"Tally","components":[{"type":"Tally","shown":"#cover"}]},
      {"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[)" +
                  uiObject("Name", "", R"({"type":"Image"},{"type":"InputField","onEndEdit":[)" + action("show") + "]}") + "]}]}");
    game.frames(1);
    ui(game).click("Canvas/Name");
    // Goes through the input system and not the router, because the order in which UI and input
    // treat the same press is what is tested. It takes effect in the frame run next.
    game.input().injectPointer(0, gs::PointerPhase::Down, game.screenPoint({3, 0}));
    game.frames(1);
    EXPECT_FALSE(game.component<gs::InputField>("Canvas/Name").focused);
    // Had input used a hit found before the edit ended, the press would have gone to the puck, the
    // only one of the two active then.
    EXPECT_EQ(game.component<MouseRecorder>("Cover").presses, 1) << "shown by the end of the edit, in front of the puck";
    EXPECT_EQ(game.component<MouseRecorder>("Puck").presses, 0);
}

TEST(ScriptedClick, AMissingOrHiddenObjectIsLoggedAndNothingHappens) {
    TestGame game;
    game.loadJson(sceneWith(uiObject("Go", "", R"({"type":"Image"},{"type":"Button","onClick":[)" + action("bump") + "]}")));
    game.frames(1);
    // The object still exists but is inactive; the path in the second click matches nothing at
    // all. Both clicks report false.
    game.get("Canvas/Go").setActive(false);
    EXPECT_FALSE(ui(game).click("Canvas/Go"));
    EXPECT_FALSE(ui(game).click("Canvas/Nowhere"));
    EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, "no active UI object at 'Canvas/Nowhere'"));
    EXPECT_EQ(game.component<Tally>("Tally").bumps, 0);
}

}  // namespace
