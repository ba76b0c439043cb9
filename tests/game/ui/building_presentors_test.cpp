/*
 * Checks what a building's panel and the campfire's panel show in each situation, and how the
 * remaining time is written. The building tests share a fixture that takes a ready-made panel from
 * the building street helper, call one presentor method and then read the state of the scene
 * objects. Views are tested from a fully opened panel, so a view has to close elements as well as
 * open them. The campfire test builds its own small scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/campfire_presentor.h"
#include "game/ui/remaining_time_text.h"
#include "tests/game/buildings/building_street.h"

namespace {

// Hours and minutes are taken first and rounded down, then the seconds left over are rounded up
// without a carry: 119.5 is 1 minute and 59.5 seconds, printed as 01m 60s. Hours do not wrap at
// 24, and negative time prints as zero.
TEST(RemainingTimeText, PrintsHoursMinutesRoundedDownAndSecondsRoundedUp) {
    const std::vector<std::pair<float, std::string>> table = {
        {3725.0f, "1h 02m 05s"}, {45.2f, "0h 00m 46s"}, {119.5f, "0h 01m 60s"}, {0.0f, "0h 00m 00s"},
        {40.0f * 3600.0f, "40h 00m 00s"}, {-3.0f, "0h 00m 00s"}, {307.0f, "0h 05m 07s"}, {0.01f, "0h 00m 01s"},
    };
    for (const auto& [seconds, text] : table) EXPECT_EQ(RemainingTimeText(seconds), text) << seconds;
    // Only a single character gets a leading zero; longer text is returned as it is.
    EXPECT_EQ(AddZeroIfNeed("7"), "07");
    EXPECT_EQ(AddZeroIfNeed("12"), "12");
    EXPECT_EQ(AddZeroIfNeed(""), "");
}

struct Panel : ::testing::Test {
    Engine::Scene scene;
    Testing::PanelParts parts;
    BuildingPresentor* p = nullptr;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Building& building = s.CreateObject("Building").AddComponent<Building>();
            parts = Testing::BuildingStreet::BuildPanel(s, building);
        });
        p = parts.presentor;
    }
    // The outline is not an object of its own but a material on the building's sprite, so it is
    // read from the renderer.
    bool Outlined() const { return parts.visual->GetComponent<Engine::SpriteRenderer>()->GetMaterial() == Engine::Material::Outlined; }
};

TEST_F(Panel, EachViewShowsItsFixedSetOfElements) {
    struct Case {
        const char* name;
        std::function<void(BuildingPresentor&)> view;
        // The expected state after the view has run, in the order in which the rows below list it.
        bool title, outline, price, nextLevel, build;
    };
    // The flag passed to the builder view decides on the outline and the build button together;
    // the price depends on the state. At the top level there is nothing left to buy, so the price
    // is gone in both the nobody and the builder view. The next level shows for a finished
    // building but not for an unbuilt one.
    const std::vector<Case> cases = {
        {"hide all", [](BuildingPresentor& v) { v.HideAll(); }, false, false, false, false, false},
        {"building", [](BuildingPresentor& v) { v.ShowInfoWhileBuilding(); }, true, false, false, false, false},
        {"nobody, not built", [](BuildingPresentor& v) { v.ShowInfoWhileNobodySelected(BuildState::NotBuilt); }, true,
         false, true, false, false},
        {"nobody, finished", [](BuildingPresentor& v) { v.ShowInfoWhileNobodySelected(BuildState::Finished); }, true,
         false, true, true, false},
        {"nobody, top", [](BuildingPresentor& v) { v.ShowInfoWhileNobodySelected(BuildState::MaxLevel); }, true, false,
         false, false, false},
        {"builder who can", [](BuildingPresentor& v) { v.ShowInfoWhileSelectedBuilder(BuildState::Finished, true); },
         true, true, true, true, true},
        {"builder who cannot",
         [](BuildingPresentor& v) { v.ShowInfoWhileSelectedBuilder(BuildState::NotBuilt, false); }, true, false, true,
         false, false},
        {"builder at the top", [](BuildingPresentor& v) { v.ShowInfoWhileSelectedBuilder(BuildState::MaxLevel, true); },
         true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from everything open, so that each view must close what it hides.
        for (Engine::Object* element : {parts.title, parts.price, parts.nextLevel, parts.build, parts.skips}) {
            element->SetActive(true);
        }
        // The outline is a material and not in the list above, so it is switched on separately.
        p->ShowOutline();
        c.view(*p);
        EXPECT_EQ(parts.On(parts.title), c.title);
        EXPECT_EQ(Outlined(), c.outline);
        EXPECT_EQ(parts.On(parts.price), c.price);
        // With the price hidden the next level is not compared, so false in those rows is not an
        // expectation.
        if (c.price) {
            EXPECT_EQ(parts.On(parts.nextLevel), c.nextLevel);
        }
        EXPECT_EQ(parts.On(parts.build), c.build);
        // Only the view of a running construction leaves the skip buttons open. The name is turned
        // into a std::string because comparing two char pointers would compare addresses.
        EXPECT_EQ(parts.On(parts.skips), c.name == std::string("building"));
    }
}

TEST_F(Panel, TheBuildCaptionFollowsTheState) {
    p->ShowBuildButton(BuildState::NotBuilt);
    EXPECT_EQ(parts.caption->key, "button_build");
    p->ShowBuildButton(BuildState::Finished);
    EXPECT_EQ(parts.caption->key, "button_upgrade");
    // This call comes after the one for Finished, so the upgrade caption is what was left in
    // place, not something chosen for the top level.
    p->ShowBuildButton(BuildState::MaxLevel);
    EXPECT_EQ(parts.caption->key, "button_upgrade") << "any other state keeps the caption";
}

TEST_F(Panel, SetupShowsTheSiteOrTheBuiltLookByLevelAndState) {
    struct Case {
        BuildState state;
        int level;
        bool visual, site;
    };
    // Look and site are never on together, and an unavailable building shows neither. A
    // construction in progress still shows the site.
    for (const Case& c : std::vector<Case>{{BuildState::NotAvailable, 0, false, false},
                                           {BuildState::NotBuilt, 0, false, true},
                                           {BuildState::InProgress, 0, false, true},
                                           {BuildState::Finished, 2, true, false}}) {
        BuildingSave save(c.state);
        save.level = c.level;
        p->Setup(save);
        EXPECT_EQ(parts.On(parts.visual), c.visual) << static_cast<int>(c.state);
        EXPECT_EQ(parts.On(parts.placeholder), c.site) << static_cast<int>(c.state);
        // Setup leaves the bar closed even for InProgress; opening it takes a separate
        // ShowProgressBar call.
        EXPECT_FALSE(parts.On(parts.bar));
        EXPECT_FALSE(parts.On(parts.title));
    }
}

TEST_F(Panel, PriceRowsShowOnlyWhatIsPaid) {
    // Reads the rows in panel order: builder level, coins, the second and third amounts, castle
    // level.
    auto shown = [&] {
        std::vector<bool> rows;
        for (Engine::Object* row : parts.rows) rows.push_back(row->ActiveSelf());
        return rows;
    };
    // The amounts are followed by the castle level and then the builder level. A zero amount hides
    // its row, here the second one, and the fourth amount, 99, has no row at all.
    p->SetCosts({50, 0, 10, 99}, 2, 3);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(parts.costs->castleLevel->number->text, "2");
    EXPECT_EQ(parts.costs->builderlevel->number->text, "3");
    EXPECT_EQ(parts.costs->coinsCost->number->text, "50");
    // Without the last argument the builder level row closes, although the call before had opened
    // it.
    p->SetCosts({0, 20, 0, 0}, 4);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, true}));
    // Opened by hand so that closing it is visible: a price without any level requirement hides
    // the next level.
    parts.nextLevel->SetActive(true);
    p->SetCosts({5, 5, 5, 0});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, false}));
    EXPECT_FALSE(parts.On(parts.nextLevel));
}

TEST_F(Panel, TheProgressFillStaysWithinItsBoundsAndTheTimerNeverGoesBelowZero) {
    // Fill is the elapsed time divided by the duration, held between 0 and 1, and the text is the
    // time left: 15 of 60 gives 0.25 and 45 seconds. A duration of zero or less counts as
    // complete. An elapsed time of -6 empties the bar but leaves 66 seconds, printed as 01m 06s.
    const std::vector<std::tuple<float, float, float, std::string>> table = {
        {60.0f, 15.0f, 0.25f, "0h 00m 45s"}, {60.0f, 75.0f, 1.0f, "0h 00m 00s"}, {0.0f, 0.0f, 1.0f, "0h 00m 00s"},
        {-5.0f, 0.0f, 1.0f, "0h 00m 00s"},   {60.0f, -6.0f, 0.0f, "0h 01m 06s"},
    };
    for (const auto& [duration, timer, fill, text] : table) {
        p->UpdateProgressBar(duration, timer);
        EXPECT_FLOAT_EQ(parts.fill->FillAmount(), fill) << duration << " " << timer;
        EXPECT_EQ(parts.timer->text, text);
    }
    p->ShowProgressBar();
    EXPECT_TRUE(parts.On(parts.bar));
    // The timer text is switched separately from the bar, so both are checked.
    EXPECT_TRUE(parts.timer->GetObject().ActiveSelf());
    // Finishing also swaps the construction site for the built look.
    p->HandleFinishingBuild();
    EXPECT_FALSE(parts.On(parts.bar));
    EXPECT_FALSE(parts.timer->GetObject().ActiveSelf());
    EXPECT_TRUE(parts.On(parts.visual));
    EXPECT_FALSE(parts.On(parts.placeholder));
}

TEST_F(Panel, ElementsTheSceneLeftEmptyAreSkipped) {
    // Each call below uses at least one of these four elements. The test requires the calls to get
    // through without them and still show the title.
    p->progressBar.Reset();
    p->timerText.Reset();
    p->skipButtonsForBuilding.Reset();
    p->buildButton.Reset();
    p->UpdateProgressBar(10.0f, 5.0f);
    p->ShowProgressBar();
    p->ShowInfoWhileSelectedBuilder(BuildState::NotBuilt, true);
    p->HandleFinishingBuild();
    EXPECT_TRUE(parts.On(parts.title));
}

TEST(CampfirePanel, ShowsItsTitleOutlineAndButtonAndHidesThemAll) {
    Engine::Scene scene;
    CampfirePresentor* panel = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    Engine::Object* title = nullptr;
    Engine::Object* button = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& root = s.CreateObject("Campfire");
        panel = &root.AddComponent<CampfirePresentor>();
        sprite = &root.AddComponent<Engine::SpriteRenderer>("white", Engine::Vector2{1, 1});
        // The outline is applied to the renderers in this list, so the sprite has to be added to
        // it by hand.
        panel->_renderers.emplace_back(sprite);
        panel->title = title = &s.CreateObject("Title", &root);
        panel->setFoodButton = button = &s.CreateObject("Button", &root);
    });
    // The title and button objects start out active, so Setup has to close them.
    panel->Setup();
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    panel->ShowTitle();
    panel->ShowOutline();
    panel->ShowSetFoodButton();
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(sprite->GetMaterial(), Engine::Material::Outlined);
    panel->ShowFood();  // no soup figure in this scene: nothing to show
    // Hiding must also give the sprite its plain material back, not just close the objects.
    panel->HideAll();
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(sprite->GetMaterial(), Engine::Material::Plain);
}

}  // namespace
