#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
#include "net/message/s2c/EmployeeGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureNames.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/ReflectUtil.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/TutorialEvents.h"
#include "standin/scripts/CompanyScript.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/company/HeadImage.h"
#include "view/employee/CandidateCard.h"
#include "view/employee/EmployeeFirePanel.h"
#include "view/employee/EmployeeHireInfo.h"
#include "view/employee/EmployeeNameField.h"
#include "view/employee/EmployeeRow.h"
#include "view/employee/StarLevel.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Of the stand-in's staff, in the order of the list. The first two serve in a branch.
constexpr Long oliver(201), emma(202), henry(203), grace(204), jack(205);
constexpr Long emptyBranch(101);

using Terms = gc::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE;

Ref<EmployeeModel> employee(Long id) { return EmployeeModelLocator::edit(ModelWriter())->getEmployeeModel(id); }

/// By the HUD's staff button, as a player opens the window: the branch's windows, which cover the HUD, are closed
/// first.
void openEmployees(Player& player) {
    for (const PanelType key :
         {PanelType::PANEL_EMPLOYEE_LIST, PanelType::PANEL_EMPLOYEE, PanelType::PANEL_SUBCOMPANY}) {
        if (PanelManager::getInstance()->shows(key)) player.tap(ScreenProbe::panelToRead(key)->closeBtn.get());
    }
    tapFunction(player, MainFuncButtonType::EMPLOYEE);
    player.wait(1s);
    player.sent();
}

void openHiring(Player& player) {
    if (!GameConfig::isPhone()) return player.tap(player.named("openHiring"));
    // Found as the tutorial finds it.
    player.tap(cast<Node>(std::get<Ref<Object>>(ReflectUtil::eval("EmployeePanel.ins.tapBar.itemList[1]"))));
}

void openBranch(Player& player) {
    Doors::open(PanelType::PANEL_SUBCOMPANY);
    const auto company = player.server().script<CompanyScript>();
    company->pushBranch(company->branch(emptyBranch));
    player.wait(500ms);
    player.sent();
}

void tapFirstSeat(Player& player) {
    player.tap(player.all<HeadImage>().at(0));
    player.wait(500ms);
}

/// Also those that are scrolled out of view.
std::vector<Long> listed(const Player& player) {
    std::vector<Long> ids;
    for (const auto& row : player.all<EmployeeRow>().at(0)->parent()->children())
        ids.push_back(cast<EmployeeRow>(row)->employeeId());
    return ids;
}

void tapRow(Player& player, Long id) {
    for (auto* row : player.all<EmployeeRow>()) {
        if (row->employeeId() == id) return player.tap(row);
    }
    FAIL() << "no row for " << id.toString();
}

/// The tablet's list never leaves.
void backToList(Player& player) {
    if (GameConfig::isPhone()) player.tap(player.named("backToList"));
}

void confirmFiring(Player& player) { player.tap(player.all<FirePromptBase>().at(0)->okButton); }

ButtonWithTips* upgradeButton(const Player& player) {
    for (auto* button : player.all<ButtonWithTips>()) {
        if (button->label() == "Upg.") return button;
    }
    throw std::runtime_error("no upgrade button");
}

gc::GC_EMPLOYEE_CAN_TRADE offer(int milliseconds, int count) {
    gc::GC_EMPLOYEE_CAN_TRADE message{milliseconds};
    for (int i = 0; i < count; ++i) message.candidates.emplace_back(make<EmployeeModel>())->esite = 7 + i;
    return message;
}

class Employees : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
    const bool phone = GameConfig::isPhone();
};
INSTANTIATE_TEST_SUITE_P(, Employees, bothTrees);

TEST_P(Employees, TheTooltipOfAPressedSeatGoesWithTheWindowThatItsTapOpens) {
    openBranch(player);
    tapFirstSeat(player);
    EXPECT_TRUE(player.sees("Henry"));
    EXPECT_FALSE(player.sees("Send an employee here."));
}

TEST_P(Employees, OneIsHiredSentUpgradedRecalledAndFired) {
    constexpr Long lily(208);  // the third candidate
    const std::string id = "00000000 000000d0";
    openEmployees(player);
    openHiring(player);
    EXPECT_EQ(player.sent(), frames({{1201, ""}}));
    player.tap(player.all<CandidateCard>().at(2));
    player.tap(player.all<HireInfoBase>().at(0)->hireButton);
    EXPECT_EQ(player.sent(), frames({{1205, "0001 33"}}));
    EXPECT_TRUE(player.sees("Successful"));
    EXPECT_EQ(player.all<CandidateCard>().size(), 2u);

    openBranch(player);
    tapFirstSeat(player);
    EXPECT_THAT(listed(player), ElementsAre(lily, henry, grace, jack));
    player.sent();
    tapRow(player, lily);
    EXPECT_EQ(player.sent().at(0), frames({{1214, id + " 00000000 00000065"}}).at(0));
    EXPECT_FALSE(player.all<HeadImage>().at(0)->isEmpty());

    openEmployees(player);
    EXPECT_THAT(listed(player), ElementsAre(oliver, emma, lily, henry, grace, jack));
    EXPECT_TRUE(player.sees("Serving: Supermarket"));
    tapRow(player, lily);
    player.tap("Super Upg.");
    player.tap(upgradeButton(player));
    EXPECT_EQ(player.sent(), frames({{1217, id}, {1216, id + " 00000001"}}));
    EXPECT_EQ(employee(lily)->enature, 5);
    EXPECT_EQ(employee(lily)->starLevel, 7);  // sent ahead of the record, which has none
    EXPECT_TRUE(player.sees("Revenue+30%"));
    EXPECT_FALSE(MaskLoading::inShowing());

    openBranch(player);
    tapFirstSeat(player);
    EXPECT_EQ(player.sent(), frames({{1215, id}}));
    EXPECT_TRUE(player.all<HeadImage>().at(0)->isEmpty());

    openEmployees(player);
    player.tap("Fire");
    EXPECT_TRUE(player.sees("Compensation: 2000 Gold"));
    player.tap(player.all<FirePromptBase>().at(0)->cancelButton);
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap("Fire");
    confirmFiring(player);
    EXPECT_EQ(player.sent().at(0), frames({{1213, id}}).at(0));
    EXPECT_THAT(listed(player), ElementsAre(oliver, emma, henry, grace, jack));
}

TEST_P(Employees, TermsShowOnlyUnderTheirOwnEmployee) {
    openEmployees(player);
    player.server().silence(MessageType::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE);
    tapRow(player, oliver);
    player.receive(Terms{oliver, 1});
    EXPECT_TRUE(player.sees("Quality reached the max"));
    EXPECT_FALSE(upgradeButton(player)->enable());

    backToList(player);
    tapRow(player, henry);
    player.receive(Terms{emma, 0, 6, 8, 30, 555, 44, 333});
    EXPECT_EQ(player.all<EmployeeNameField>().at(0)->text(), "Henry");
    EXPECT_FALSE(player.sees("Quality reached the max"));
    EXPECT_FALSE(player.sees("555"));
    EXPECT_TRUE(upgradeButton(player)->enable());

    player.receive(Terms{henry, 0, 4, 5, 20, 777, 66, 888});
    EXPECT_TRUE(player.sees("777"));
    player.tap("Super Upg.");
    EXPECT_TRUE(player.sees("888"));
    EXPECT_THAT(upgradeButton(player)->tipsMsgInfo, testing::HasSubstr("66 diamonds"));

    player.receive(gc::GC_EMPLOYEE{employee(grace)});
    EXPECT_EQ(player.all<EmployeeNameField>().at(0)->text(), "Grace");
    EXPECT_FALSE(player.sees("888"));
    EXPECT_EQ(upgradeButton(player)->tipsMsgInfo, "");
}

/// The field of `parent` that shows `text`.
const TextField* fieldOf(const Player& player, const Node* parent, const std::string& text) {
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() == parent && field->text() == text) return field;
    }
    return nullptr;
}

/// Each employee row names its employee in the colour of the employee's quality, not bold, with `edge` alone.
void expectRowsNamesInTheirQualitysColour(const Player& player, const Filters& edge) {
    const auto rows = player.all<EmployeeRow>();
    ASSERT_FALSE(rows.empty());
    for (const EmployeeRow* row : rows) {
        const auto staff = employee(row->employeeId());
        const TextField* name = fieldOf(player, row, staff->ename);
        ASSERT_TRUE(name) << staff->ename;
        EXPECT_FALSE(name->formatAt(0).bold) << staff->ename;
        EXPECT_EQ(name->filters(), edge) << staff->ename;
        EXPECT_EQ(name->formatAt(0).color, ColorUtil::levelColor(staff->enature - 1)) << staff->ename;
    }
}

/// Each row's name stands as `align` gives it, over the pictures `given` alone.
void expectRowsNamesOn(const Player& player, Align align, const std::set<std::string>& given) {
    for (const EmployeeRow* row : player.all<EmployeeRow>()) {
        const auto staff = employee(row->employeeId());
        const TextField* name = fieldOf(player, row, staff->ename);
        ASSERT_TRUE(name) << staff->ename;
        EXPECT_EQ(name->defaultFormat().align, align) << staff->ename;
        std::set<std::string> under;
        for (const Bitmap* picture : player.all<Bitmap>()) {
            if (picture->parent() == row && picture->image() && picture->stageBounds().intersects(name->stageBounds()))
                under.insert(PictureNames::of(*picture->image()));
        }
        EXPECT_EQ(under, given) << staff->ename;
    }
}

TEST_P(Employees, NamesStandInTheirQualitysColourWithNoLookOfTheirOwn) {
    // The phone's names stand plain; the tablet's rows edge theirs hard, its cards do not.
    const Filters rowEdge = phone ? Filters{} : FilterUtil::getPureEdgeFilter();
    const std::set<std::string> phoneRow{"employeeModelBg", "minggeItemName"};
    openEmployees(player);
    expectRowsNamesInTheirQualitysColour(player, rowEdge);
    // The phone centres the name on the row's name plate; the tablet's bar has no plate, and its name stands from
    // the left on the bar itself.
    expectRowsNamesOn(player, phone ? Align::Center : Align::Left,
                      phone ? phoneRow : std::set<std::string>{"webEmployeeBarBg"});

    // The choice for a vacant seat: the phone's send mode has the list's rows; the tablet's send list names each
    // employee from the left, plain, on a plate that lets the quality colours read on the row's cream.
    openBranch(player);
    tapFirstSeat(player);
    expectRowsNamesInTheirQualitysColour(player, {});
    expectRowsNamesOn(player, phone ? Align::Center : Align::Left,
                      phone ? phoneRow : std::set<std::string>{"webIdleEmployeeBg", "webEmployeeNamePlate"});
    openEmployees(player);

    openHiring(player);
    gc::GC_EMPLOYEE_CAN_TRADE candidates{60'000};
    for (int nature : {1, 4, 6}) {
        const auto candidate = candidates.candidates.emplace_back(make<EmployeeModel>());
        candidate->ename = "Candidate" + std::to_string(nature);
        candidate->enature = nature;
    }
    player.receive(candidates);
    const auto cards = player.all<CandidateCard>();
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        const auto& candidate = candidates.candidates.at(slot);
        const TextField* name = fieldOf(player, cards[slot], candidate->ename);
        ASSERT_TRUE(name) << candidate->ename;
        EXPECT_FALSE(name->formatAt(0).bold) << candidate->ename;
        EXPECT_TRUE(name->filters().empty()) << candidate->ename;
        EXPECT_EQ(name->formatAt(0).color, ColorUtil::levelColor(candidate->enature - 1)) << candidate->ename;
        EXPECT_EQ(name->defaultFormat().align, Align::Center) << candidate->ename;
    }
}

/// A name of twenty letters reads in the list and in the choice for a vacant seat: cut in its middle where its place
/// cannot hold it at a readable size.
TEST_P(Employees, ALongNameReadsInEachListOfEmployees) {
    const std::string name = "Maximilian Grunewald";
    employee(henry)->ename = name;
    openEmployees(player);
    EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "the list";
    openBranch(player);
    tapFirstSeat(player);
    EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "the choice";
}

/// The button of `label` that is on screen.
const Button* buttonOf(const Player& player, const std::string& label) {
    for (const Button* button : player.all<Button>()) {
        if (button->label() == label) return button;
    }
    return nullptr;
}

/// The hiring buttons, the tablet's Recruit and the phone's Fire keep the shared button's label: bold, in its brown and
/// the tree's size; the tablet's Fire is green with a white label. Recruit and the phone's Fire stand on the shared
/// button's picture.
TEST_P(Employees, TheButtonsLabelsStandAsTheButtonGivesThem) {
    const int usualSize = phone ? 24 : 16;
    const auto expectLabel = [&](const Button* button, Color color) {
        ASSERT_TRUE(button && button->getLabel());
        const TextFormat& format = button->getLabel()->formatAt(0);
        EXPECT_EQ(format.color, color) << button->label();
        EXPECT_EQ(format.size, usualSize) << button->label();
        EXPECT_TRUE(format.bold) << button->label();
        EXPECT_TRUE(button->getLabel()->filters().empty()) << button->label();
    };
    openEmployees(player);
    tapRow(player, emma);
    const Button* fire = buttonOf(player, tr(143));
    expectLabel(fire, phone ? ColorUtil::DefaultButtonTextColor : 0xFFFFFF);
    EXPECT_EQ(fire->skinKey(), phone ? "button" : "webButtonGreen");

    openHiring(player);
    player.receive(offer(60'000, 3));
    for (const int text : {176, 404, 360}) expectLabel(buttonOf(player, tr(text)), ColorUtil::DefaultButtonTextColor);
    if (phone) return;
    const auto* recruit = dynamic_cast<const Button*>(player.named("openHiring"));
    expectLabel(recruit, ColorUtil::DefaultButtonTextColor);
    EXPECT_EQ(recruit->skinKey(), "");  // the shared button's
    EXPECT_EQ(recruit->skin()->width(), 76);
}

/// The details, as a tap on a row shows them: the heading of the terms and the captions of the figures stand plain in
/// the text's black, the figures' values in brown; the upgrade kinds' labels take the check box's own look, brown at
/// 24 and not bold, on the phone, and the tablet's information size, which keeps the two apart.
TEST_P(Employees, TheDetailsHeadingAndUpgradeKindsStandAsGiven) {
    openEmployees(player);
    tapRow(player, emma);
    const auto field = [&](std::string_view text) -> const TextField* {
        for (const TextField* one : player.all<TextField>()) {
            if (one->text() == text && one->visible()) return one;
        }
        return nullptr;
    };
    for (const int plain : {315, 297, 411}) {  // Req., Degree:, Quality:
        const TextField* caption = field(tr(plain));
        ASSERT_TRUE(caption) << tr(plain);
        if (plain == 315 && phone) EXPECT_EQ(caption->formatAt(0).size, 32) << "the text's own size";
        EXPECT_FALSE(caption->formatAt(0).bold) << tr(plain);
        EXPECT_TRUE(caption->filters().empty()) << tr(plain);
        EXPECT_EQ(caption->formatAt(0).color, 0x000000u) << tr(plain);
    }
    const TextField* degree = field(std::to_string(employee(emma)->eskill));
    ASSERT_TRUE(degree);
    EXPECT_EQ(degree->formatAt(0).color, ColorUtil::RGB_BROWN);
    int labels = 0;
    for (const CheckBox* box : player.all<CheckBox>()) {
        const TextField* label = nullptr;
        for (const TextField* field : player.all<TextField>()) {
            if (field->parent() == box) label = field;
        }
        if (!label || (label->text() != tr(222) && label->text() != tr(82))) continue;  // COM Upg., Super Upg.
        ++labels;
        EXPECT_EQ(label->formatAt(0).color, 0x6D2C0Bu) << label->text();
        EXPECT_EQ(label->formatAt(0).size, phone ? 24 : deviceLook().text.info) << label->text();
        EXPECT_FALSE(label->formatAt(0).bold) << label->text();
    }
    EXPECT_EQ(labels, 2);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The fire prompt, as the details' Fire opens it: the question centred, the employee's and the compensation's lines
/// from the left, all white at the prompt's size.
TEST_P(Employees, TheFirePromptsLinesStandFromTheLeftUnderItsCentredQuestion) {
    openEmployees(player);
    tapRow(player, emma);
    player.tap(tr(143));  // Fire
    const auto* prompt = player.all<FirePromptBase>().at(0);
    struct Row {
        std::string start;
        Align align;
    };
    for (const Row& row : {Row{"Fire this employee?", Align::Center}, Row{"Employee: ", Align::Left},
                           Row{"Compensation:", Align::Left}}) {
        const TextField* shown = nullptr;
        for (const TextField* field : player.all<TextField>()) {
            if (prompt->contains(field) && field->text().starts_with(row.start)) shown = field;
        }
        ASSERT_TRUE(shown) << row.start;
        EXPECT_EQ(shown->defaultFormat().align, row.align) << row.start;
        EXPECT_EQ(shown->formatAt(0).color, 0xFFFFFFu) << row.start;
        EXPECT_EQ(shown->formatAt(0).size, GameConfig::isPhone() ? 24 : deviceLook().text.roleName) << row.start;
    }
}

/// The details' name, as a tap on a row shows it: an eight-letter name stands whole at the text's own 32 on the phone's
/// plate; the tablet keeps two above its information size, as its 26-high plate cuts 32.
TEST_P(Employees, TheDetailsNameStandsWholeAtItsSize) {
    employee(emma)->ename = "Isabella";
    openEmployees(player);
    tapRow(player, emma);
    const TextField* name = nullptr;
    for (const Node* node : player.all<EmployeeNameField>()) {
        for (const TextField* field : player.all<TextField>()) {
            if (field == node || field->parent() == node) name = field;
        }
    }
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Isabella");
    EXPECT_EQ(name->formatAt(0).size, phone ? 32 : deviceLook().text.info + 2);
    EXPECT_EQ(drawnLook(name).find(" at "), std::string::npos) << drawnLook(name);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// An employee at the top quality, as the server's terms say so: "Quality reached the max" stands white at the text's
/// own 32, centred in the upgrade box, its letters whole and inside the box.
TEST_P(Employees, TheTopQualityStandsWholeAtTheTextsOwnSizeInTheBox) {
    openEmployees(player);
    player.server().silence(MessageType::CG_EMPLOYEE_CHECK_UPDATE_STAR_NATURE);
    tapRow(player, oliver);
    player.receive(Terms{oliver, 1});
    const TextField* atTop = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->visible() && field->text() == "Quality reached the max") atTop = field;
    }
    ASSERT_TRUE(atTop);
    EXPECT_EQ(drawnLook(atTop), "32 0xFFFFFF");
    EXPECT_EQ(atTop->defaultFormat().align, Align::Center);
    EXPECT_GE(atTop->height(), atTop->textHeight());
    const NineSlice* box = nullptr;
    for (const NineSlice* frame : player.all<NineSlice>()) {
        if (frame->image() && PictureNames::of(*frame->image()) == "employeeInset") box = frame;
    }
    ASSERT_TRUE(box);
    const Rect inside = box->stageBounds(), line = atTop->stageBounds();
    EXPECT_GE(line.y, inside.y);
    EXPECT_LE(line.y + line.height, inside.y + inside.height);
    EXPECT_NEAR(line.center().y, inside.center().y, 2);
}

/// The list of idle employees that a branch's empty seat opens names each in its quality's colour alone.
TEST_P(Employees, TheSendListsNamesStandPlainInTheirQualitysColour) {
    openBranch(player);
    tapFirstSeat(player);
    expectRowsNamesInTheirQualitysColour(player, {});
}

/// A candidate's name reads as a name does on its card, cut in its middle where its band does not hold it at
/// `readableScale` of its size; the earning stands whole, however many digits its rate has.
TEST_P(Employees, ACandidatesLongNameIsCutInItsMiddleAndTheEarningStandsWhole) {
    openEmployees(player);
    openHiring(player);
    std::vector<std::string> names = longNames;
    names.push_back("WWWWWWWW");
    for (const int rate : {2'147'483'647, 1'234'567'890, 7}) {
        for (const std::string& name : names) {
            gc::GC_EMPLOYEE_CAN_TRADE candidates{60'000};
            for (int nature : {1, 4, 7}) {
                const auto candidate = candidates.candidates.emplace_back(make<EmployeeModel>());
                candidate->ename = name;
                candidate->enature = nature;
                candidate->eincreaseRate = rate;
            }
            player.receive(candidates);
            EXPECT_THAT(unreadableName(player, name), IsEmpty()) << name << " at " << rate;
            EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name << " at " << rate;
            const std::string amount = std::to_string(rate) + "%";
            int earnings = 0;
            for (const CandidateCard* card : player.all<CandidateCard>()) {
                for (const TextField* field : player.all<TextField>()) {
                    if (field->parent() != card || field->text().find(amount) == std::string::npos) continue;
                    ++earnings;
                    EXPECT_FALSE(field->overflows()) << field->text();
                    EXPECT_GE(field->letterScale(), readableScale) << field->text();
                }
            }
            EXPECT_EQ(earnings, 3) << amount;
        }
    }
}

TEST_P(Employees, StarsFollowTheLevelUpToALimit) {
    const auto lit = EmbedResource::getEmbedResource(phone ? "employeeStarLevel" : "webEmployeeStarLevel");
    const auto stars = make<StarLevel>();
    const std::pair<int, std::string> cases[] = {{0, "....."},
                                                 {1, "h...."},
                                                 {9, "****h"},
                                                 {11, "*****h"},
                                                 {12, "******"},
                                                 {-3, "....."},
                                                 {INT32_MAX, std::string(StarLevel::mostStars, '*')},
                                                 {2, "*...."}};
    for (const auto& [level, expected] : cases) {
        stars->setLevel(level);
        std::string row;
        for (const auto& star : cast<Sprite>(stars->childAt(0))->children())  // the row of places
            row += !star->filters().empty() ? '.' : cast<Bitmap>(star)->image() == lit ? '*' : 'h';
        EXPECT_EQ(row, expected) << level;
    }
}

TEST_P(Employees, ANewNameMustFit) {
    openEmployees(player);
    tapRow(player, henry);
    player.server().silence(MessageType::CG_EMPLOYEE_CHANGE_NAME);
    player.sent();
    const auto rename = [&](const std::string& name) {
        player.tap(player.named("rename"));
        player.type(name);
        player.tap("Quality:");
        return player.sent();
    };
    const auto request = [](const std::string& name) { return frames({{1209, "00000000 000000cb " + name}}); };
    const auto* field = player.all<EmployeeNameField>().at(0);

    EXPECT_THAT(rename("Henry"), IsEmpty());
    EXPECT_EQ(rename("Bob"), phone ? frames({}) : request("0003 426f62"));
    EXPECT_EQ(player.sees("Min:4 characters"), phone);
    EXPECT_EQ(rename("一二三四五"), phone ? frames({}) : request("000c e4b880 e4ba8c e4b889 e59b9b"));
    EXPECT_EQ(field->text(), "Henry");
    EXPECT_EQ(rename("Anna"), request("0004 416e6e61"));
    EXPECT_EQ(field->text(), phone ? "Anna" : "Henry");
    EXPECT_EQ(rename("abcdefg😀"), request("0007 61626364656667"));  // the pair would pass eight units
}

TEST_P(Employees, OnlyAShownCandidateIsHired) {
    openEmployees(player);
    openHiring(player);
    player.server().silence(MessageType::CG_EMPLOYEE_TRADE);
    const auto hire = [&] {
        player.sent();
        player.tap(player.all<HireInfoBase>().at(0)->hireButton);
        return player.sent();
    };
    player.tap(player.all<CandidateCard>().at(1));
    player.receive(offer(0, 0));
    EXPECT_THAT(hire(), IsEmpty());
    EXPECT_TRUE(player.sees("Choose the employee"));

    player.tap("Explore");
    EXPECT_EQ(player.sent(), frames({{1203, "00000003"}}));
    player.receive(offer(0, 5));
    EXPECT_EQ(player.all<CandidateCard>().size(), 3u);
    EXPECT_EQ(hire(), frames({{1205, "0001 37"}}));
}

TEST_P(Employees, TheCountdownAsksForNewCandidates) {
    openEmployees(player);
    openHiring(player);
    player.receive(offer(3725000, 3));
    player.wait(1s);
    EXPECT_TRUE(player.sees("02:04") || player.sees("02:03"));
    player.sent();
    player.receive(offer(2999, 3));
    player.wait(3s);
    EXPECT_THAT(player.sentIds(), ElementsAre(1201, 1201));
    if (phone) return;

    // Out of sight it asks for nothing, and catches up on its return.
    tapRow(player, henry);
    player.receive(offer(2000, 3));
    player.sent();
    player.wait(3s);
    EXPECT_THAT(player.sent(), IsEmpty());
    openHiring(player);
    EXPECT_THAT(player.sentIds(), ElementsAre(1201, 1201));
}

TEST_P(Employees, TheCountGoesOnAfterTheWindowClosesAndAsksAtZero) {
    openEmployees(player);
    openHiring(player);
    player.receive(offer(600'000, 3));
    player.wait(1s);
    ASSERT_TRUE(player.sees("09:59"));
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_EMPLOYEE)->closeBtn.get());
    player.sent();
    player.wait(602s);
    // Once at the tick of 0 and once at the end, with the window closed.
    EXPECT_THAT(player.sentIds(), ElementsAre(1201, 1201));
    LinkManager::link("36");
    player.wait(1s);
    EXPECT_THAT(player.sentIds(), Not(Contains(1201))) << "the count asked while the window was closed";

    // A change of role forgets the time of the role before.
    openHiring(player);
    player.receive(offer(90'000, 3));
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_EMPLOYEE)->closeBtn.get());
    PanelManager::getInstance()->clearAllPanel();
    player.sent();
    player.wait(100s);
    EXPECT_THAT(player.sentIds(), Not(Contains(1201)));
}

TEST_P(Employees, TheStaffOfAnotherRoleReachesAClosedWindowAsItOpens) {
    if (phone) GTEST_SKIP() << "the phone's window turns to no page of itself";
    openEmployees(player);
    ASSERT_TRUE(player.sees("Oliver"));
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_EMPLOYEE)->closeBtn.get());
    PanelManager::getInstance()->clearAllPanel();
    player.receive(gc::GC_EMPLOYEE_LIST{});
    const auto lily = make<EmployeeModel>();
    lily->eid = Long(208);
    lily->ename = "Lily";
    player.receive(gc::GC_EMPLOYEE_LIST{{lily}});
    player.wait(1s);
    EXPECT_THAT(player.sent(), IsEmpty());

    LinkManager::link("36");
    player.wait(1s);
    EXPECT_EQ(player.sent().at(0), frames({{1217, "00000000 000000d0"}}).at(0));
    EXPECT_TRUE(player.sees("Lily"));
}

TEST_P(Employees, WithoutStaffAHintLeadsToHiring) {
    player.receive(gc::GC_EMPLOYEE_LIST{});
    int fillings = 0;
    NResponder::add(ApplicationCMD::DATA_GOT, forever, [&] { ++fillings; });
    openBranch(player);
    fillings = 0;
    tapFirstSeat(player);
    EXPECT_TRUE(player.sees(phone ? "to recruit new employees!" : "No employee now."));
    EXPECT_EQ(fillings, 0);

    openEmployees(player);
    EXPECT_EQ(player.all<CandidateCard>().size(), 3u);
    EXPECT_FALSE(MaskLoading::inShowing());
}

class EmployeeGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, EmployeeGallery, bothTreesAndLanguages);

TEST_P(EmployeeGallery, EveryScreen) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const auto shoot = [&](const std::string& screen) {
        galleryShot(player.shotName("employee-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    };
    openEmployees(player);
    shoot("list");
    tapRow(player, henry);
    shoot("detail");
    player.receive(Terms{henry, 1});  // at the top quality
    shoot("detail-best");
    player.tap(tr(143));  // Fire
    shoot("fire");
    player.tap(player.all<FirePromptBase>().at(0)->cancelButton);
    openHiring(player);
    player.wait(1s);
    shoot("hire");
    openBranch(player);
    tapFirstSeat(player);
    shoot("choice");
    employee(henry)->ename = player.server().text("Maximilian Grunewald", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙");
    openBranch(player);
    tapFirstSeat(player);
    shoot("choice-long-name");
    player.receive(gc::GC_EMPLOYEE_LIST{});
    openBranch(player);
    tapFirstSeat(player);
    shoot("none");
}

}  // namespace
