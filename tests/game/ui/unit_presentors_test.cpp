/*
 * Checks the texts and panels that describe units: the name key of each role, the population row
 * with one cell per role, the panel over a unit's head and the hero's panel. The population tests
 * pass in counts, step the scene once so that the layout runs, and then read the positions of the
 * cells. The unit panel is tested both with its parts connected and with none, since the has...
 * flags decide which parts it uses.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/startup/localized_text.h"
#include "game/ui/player_ui_presentor.h"
#include "game/ui/progress_bar.h"
#include "game/ui/unit_group_presentor.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/role_name_key.h"

namespace {

constexpr float frame = 0.02f;
constexpr float cellWidth = 60.0f;

TEST(RoleNameKey, EveryRoleHasItsKeyAndOnlyTradesShowALevel) {
    struct Case {
        UnitRole role;
        const char* key;
        bool level;
    };
    // Only settlers and cooks have no level. Undefined and 12, a value outside the roles, give an
    // empty key but still count as showing a level, so a caller cannot tell from the level alone
    // that a role is valid.
    const std::vector<Case> cases = {
        {UnitRole::Unemployed, "char_settler_name", false}, {UnitRole::Cook, "char_cook_name", false},
        {UnitRole::Builder, "char_builder_name", true},     {UnitRole::Miner, "char_miner_name", true},
        {UnitRole::RockCrasher, "char_stonemason_name", true}, {UnitRole::WoodCutter, "char_logger_name", true},
        {UnitRole::Knight, "char_knight_name", true},       {UnitRole::Archer, "char_archer_name", true},
        {UnitRole::Wizard, "char_wizard_name", true},       {UnitRole::Undefined, "", true},
        {static_cast<UnitRole>(12), "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoleNameKey(c.role), c.key) << static_cast<int>(c.role);
        EXPECT_EQ(RoleShowsLevel(c.role), c.level) << static_cast<int>(c.role);
    }
}

// The population panel: nine cells in a row, in the unit counter's role order.
class PopulationPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& panel = s.CreateObject("Population");
            // Nine cells of 60 need 540, so the row fits in 600 and the positions are plain
            // multiples of the cell width.
            panel.AddComponent<Engine::RectTransform>().sizeDelta = {600.0f, 60.0f};
            panel.AddComponent<Engine::HorizontalLayoutGroup>();
            for (std::size_t i = 0; i < cells.size(); ++i) {
                Engine::Object& cell = s.CreateObject("Cell" + std::to_string(i), &panel);
                cell.AddComponent<Engine::RectTransform>().sizeDelta = {cellWidth, 60.0f};
                auto& presentor = cell.AddComponent<UnitGroupPresentor>();
                presentor.element = cell.AddComponent<Engine::LayoutElement>();
                presentor.icon = s.CreateObject("Icon", &cell).AddComponent<Engine::Image>();
                presentor.count = s.CreateObject("Count", &cell).AddComponent<Engine::Text>();
                presentor.maxTitle = &s.CreateObject("Full", &cell);
                cells[i] = &presentor;
            }
        });
    }
    // As the unit counter does: settlers and cooks are never full, each trade holds 3.
    void Update(const std::array<int, 9>& counts) {
        // A maximum of -1 means no limit; cells 0 and 1 are the settlers and the cooks. The step
        // afterwards is needed because cells move when the layout runs, not when a count changes.
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->UpdatePresentor(counts[i], i < 2 ? -1 : 3);
        scene.Step(frame);
    }
    float X(std::size_t cell) const { return cells[cell]->GetComponent<Engine::RectTransform>()->anchoredPosition.x; }
    bool Full(std::size_t cell) const { return cells[cell]->maxTitle->ActiveSelf(); }

    Engine::Scene scene;
    std::array<UnitGroupPresentor*, 9> cells{};
};

TEST_F(PopulationPanelTest, AnEmptyRoleLeavesThePanelAndTheOtherCellsCloseUp) {
    // Roles 0, 1, 2 and 6 have units, so cell 6 takes the fourth place at 180 and the empty cells
    // between leave no gap.
    Update({4, 1, 2, 0, 0, 0, 1, 0, 0});
    EXPECT_FALSE(cells[3]->icon->GetObject().ActiveSelf());
    // An empty role leaves the row by being ignored by the layout, so it can come back without
    // being created again.
    EXPECT_TRUE(cells[3]->element->ignoreLayout);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(X(1), cellWidth);
    EXPECT_FLOAT_EQ(X(2), 2 * cellWidth);
    EXPECT_FLOAT_EQ(X(6), 3 * cellWidth);
    EXPECT_EQ(cells[0]->count->text, "4");

    // Cook drops to zero and role 3 gets a unit: cell 2 moves to 60 and cell 3 returns at 120.
    Update({4, 0, 2, 1, 0, 0, 1, 0, 0});
    EXPECT_TRUE(cells[3]->icon->GetObject().ActiveSelf());
    EXPECT_FALSE(cells[3]->element->ignoreLayout);
    EXPECT_FLOAT_EQ(X(2), cellWidth);
    EXPECT_FLOAT_EQ(X(3), 2 * cellWidth);
}

TEST_F(PopulationPanelTest, ThreeBuildersAreFullButNoNumberOfSettlersEverIs) {
    // A trade is full at exactly 3 of 3. Settlers and cooks have the same count here but no limit,
    // so they are not marked.
    Update({3, 3, 3, 2, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Full(0));
    EXPECT_FALSE(Full(1));
    EXPECT_TRUE(Full(2));
    EXPECT_FALSE(Full(3));
    // One builder fewer must take the mark away again, and even 99 settlers do not set it.
    Update({99, 1, 2, 2, 0, 0, 0, 0, 0});
    EXPECT_FALSE(Full(0));
    EXPECT_FALSE(Full(2));
}

// A unit's overhead panel with every part.
class UnitPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& root = s.CreateObject("UnitPanel");
            panel = &root.AddComponent<UnitUIPresentor>();
            // Each flag tells the panel that it has the part, so the flags and the handles below
            // have to agree.
            panel->hasActionButtons = panel->hasRoleTitleAndLevel = panel->hasResourceIndicator = panel->hasProgressBar = true;
            panel->actionButtons = &s.CreateObject("Buttons", &root);
            Engine::Object& title = s.CreateObject("Title", &root);
            panel->roleTitle = &title;
            title.AddComponent<Engine::Text>();
            // The localized text sits on the same object as the text it fills.
            panel->roleName = title.AddComponent<LocalizedText>();
            Engine::Object& badge = s.CreateObject("Level", &root);
            panel->level = &badge;
            panel->levelNumber = badge.AddComponent<Engine::Text>();
            Engine::Object& load = s.CreateObject("Load", &root);
            panel->resourceIndicator = &load;
            panel->resourceIcon = load.AddComponent<Engine::Image>();
            panel->resourceCounter = s.CreateObject("Amount", &load).AddComponent<Engine::Text>();
            Engine::Object& bar = s.CreateObject("Bar", &root);
            panel->progressBar = bar.AddComponent<ProgressBar>();
            Engine::Object& fill = s.CreateObject("Fill", &bar);
            panel->progressBar->progressBarIndicator = &fill;
            // The filled image is on the object that is shown and hidden, so the bar's visibility
            // and its amount belong to one object.
            slider = &fill.AddComponent<Engine::Image>();
            panel->progressBar->progressBarSlider = slider;
        });
        // Setup comes last because it hides the parts, and they have to be connected by then.
        panel->Setup();
    }
    Engine::Scene scene;
    UnitUIPresentor* panel = nullptr;
    Engine::Image* slider = nullptr;
};

TEST_F(UnitPanelTest, SetupHidesEveryPart) {
    EXPECT_FALSE(panel->roleTitle->ActiveSelf());
    EXPECT_FALSE(panel->level->ActiveSelf());
    EXPECT_FALSE(panel->actionButtons->ActiveSelf());
    EXPECT_FALSE(panel->resourceIndicator->ActiveSelf());
    EXPECT_FALSE(panel->progressBar->progressBarIndicator->ActiveSelf());
}

TEST_F(UnitPanelTest, SettlerTitleHasNoLevelAndAKnightsHasOne) {
    // Showing the title with false must leave the level badge closed, as it does for a settler.
    panel->ShowTitle(RoleNameKey(UnitRole::Unemployed), RoleShowsLevel(UnitRole::Unemployed));
    EXPECT_EQ(panel->roleName->key, "char_settler_name");
    EXPECT_TRUE(panel->roleTitle->ActiveSelf());
    EXPECT_FALSE(panel->level->ActiveSelf());

    // The number is set while the badge is still hidden and must be there once the knight's title
    // opens it.
    panel->SetLevelNumber(4);
    panel->ShowTitle(RoleNameKey(UnitRole::Knight), RoleShowsLevel(UnitRole::Knight));
    EXPECT_TRUE(panel->level->ActiveSelf());
    EXPECT_EQ(panel->levelNumber->text, "4");

    panel->HideRoleInfo();
    EXPECT_FALSE(panel->roleTitle->ActiveSelf());
    EXPECT_FALSE(panel->level->ActiveSelf());
}

TEST_F(UnitPanelTest, LoadShowsItsIconAndAmount) {
    panel->ShowResourceIndicator();
    panel->UpdateResourceIndicator(ResourceType::Rock, 12);
    EXPECT_EQ(panel->resourceIcon->picture, panel->iconResourceRock);
    EXPECT_EQ(panel->resourceCounter->text, "12");
    // Changes the icon without an amount; the indicator must stay open.
    panel->SetResourceIcon(ResourceType::Gold);
    EXPECT_EQ(panel->resourceIcon->picture, panel->iconResourceGold);
    panel->SetResourceIcon(ResourceType::Wood);
    EXPECT_EQ(panel->resourceIcon->picture, panel->iconResourceWood);
    EXPECT_TRUE(panel->resourceIndicator->ActiveSelf());
}

TEST_F(UnitPanelTest, ProgressAndButtonsForwardToTheirParts) {
    panel->ShowProgressBar();
    panel->UpdateProgressBar(0.4f);
    EXPECT_TRUE(panel->progressBar->progressBarIndicator->ActiveSelf());
    // The amount is passed on as a fraction, so 0.4 fills 40 percent of the image.
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.4f);
    panel->ShowActionButtons();
    EXPECT_TRUE(panel->actionButtons->ActiveSelf());
}

TEST(UnitPanel, APanelWithoutOptionalPartsIgnoresTheirOperations) {
    Engine::Scene scene;
    UnitUIPresentor* panel = nullptr;
    // A bare component with none of the has... flags set and no parts connected. The calls below
    // must return without touching a part, and reaching the end is the whole test.
    scene.Load([&](Engine::Scene& s) { panel = &s.CreateObject("Cook").AddComponent<UnitUIPresentor>(); });
    panel->Setup();
    panel->ShowActionButtons();
    panel->ShowProgressBar();
    panel->UpdateProgressBar(0.5f);
    panel->UpdateResourceIndicator(ResourceType::Wood, 3);
    panel->ShowTitle("char_cook_name", false);
    panel->SetLevelNumber(2);
    SUCCEED();
}

TEST(PlayerUIPresentor, DestinationShowsUntilTheHeroArrives) {
    Engine::Scene scene;
    PlayerUIPresentor* panel = nullptr;
    Engine::Text* description = nullptr;
    Engine::Object* food = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& hero = s.CreateObject("HeroPanel");
        panel = &hero.AddComponent<PlayerUIPresentor>();
        description = &s.CreateObject("Description", &hero).AddComponent<Engine::Text>();
        food = &s.CreateObject("Food", &hero);
        panel->unitActionDescription = description;
        panel->foodIcon = food;
    });
    // Hides the description and the food icon, which were created active.
    panel->Setup();
    EXPECT_FALSE(description->GetObject().ActiveSelf());
    EXPECT_FALSE(food->ActiveSelf());
    // One call both sets the text and shows it; the caller passes the finished text, not a key.
    panel->SetDestination("KITCHEN");
    EXPECT_TRUE(description->GetObject().ActiveSelf());
    EXPECT_EQ(description->text, "KITCHEN");
    panel->HideDescription();
    EXPECT_FALSE(description->GetObject().ActiveSelf());
}

}  // namespace
