#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include <fmt/format.h>

#include "TvtwarRoutes.h"
#include "components/Button.h"
#include "components/DropDownMenu.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/CompanyModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "net/message/c2s/ChipCGMessage.h"
#include "net/message/c2s/CleanmissionCGMessage.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "net/message/c2s/CommercemeetingCGMessage.h"
#include "net/message/c2s/CommercequestCGMessage.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/c2s/FirstrechargeCGMessage.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/FortuneCGMessage.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "net/message/c2s/MonthcardCGMessage.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/c2s/NewguycostCGMessage.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "net/message/c2s/RushportCGMessage.h"
#include "net/message/c2s/SceneCGMessage.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/c2s/SettingsCGMessage.h"
#include "net/message/c2s/ShopCGMessage.h"
#include "net/message/c2s/SigninCGMessage.h"
#include "net/message/c2s/SiliconvalleyroadCGMessage.h"
#include "net/message/c2s/SilveroreCGMessage.h"
#include "net/message/c2s/SkyscraperCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/ReflectUtil.h"
#include "shell/Tree.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/touch/TouchContracts.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "utils/StringUtil.h"
#include "view/bag/BagItem.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollLoopList.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/IContinuousBattlePanel.h"
#include "view/contracts/IMallPanel.h"
#include "view/contracts/SecretaryScreens.h"
#include "view/contracts/StaffScreens.h"
#include "view/cultivation/zones/PreLearnZone.h"
#include "view/employee/EmployeeRow.h"
#include "view/gems/IGemSuccinctPanel.h"
#include "view/secretary/SecretaryInfoBar.h"
#include "view/secretary/SecretarySheet.h"
#include "view/tower/EquipAddStarPanel.h"

namespace {

using testing::IsEmpty;

/// The class of a screen, as the gallery names its shot: "QuestMainPanel".
std::string className(const Object& screen) {
    const char* mangled = typeid(screen).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? name.get() : mangled;
}

/// What of a node the clips around it leave in sight, on the stage.
Rect inSight(const Node* node) {
    Rect seen = node->stageBounds();
    for (const Node* around = node; around; around = around->parent())
        if (around->clipRect()) seen = seen.intersected(around->worldMatrix().mapRect(*around->clipRect()));
    return seen;
}

bool within(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

/// The places on the phone's swiped pages in sight where a finger that moves sideways leaves the strip where it was,
/// so that a swipe which starts there would turn no page: the class of what is touched there, and its point. The finger
/// goes far enough for no tap, and back slowly enough for no flick, so that nothing is tapped and no page turns. A cell
/// that is dragged takes the finger along instead, as it should. Each thing on a page is tried once, where the finger
/// first finds it, so that the game's clock moves on little. A prompt that the server sends meanwhile, as an
/// invitation to a convoy, is closed again unless the screen is a prompt itself.
std::vector<std::string> stillPlaces(Player& player, const Node& screen) {
    std::vector<std::string> still;
    if (!GameConfig::isPhone()) return still;
    bool pressed = false;
    constexpr double grid = 20, step = 10;
    constexpr int steps = 6;  // beyond the slack of a tap
    Stage& stage = *Stage::instance();
    for (ViewScrollLoopList* strip : player.all<ViewScrollLoopList>()) {
        if (strip->viewNum() < 2 || !strip->touchable()) continue;
        const Rect seen = inSight(strip);
        const double home = strip->x();
        std::set<const Node*> tried;
        for (double y = seen.y + grid / 2; y < seen.bottom(); y += grid) {
            for (double x = seen.x + grid / 2; x < seen.right(); x += grid) {
                const Point at{x, y};
                Node* target = stage.nodeAt(at);
                if (!within(target, strip) || dynamic_cast<IDrag*>(target) || !tried.insert(target).second) continue;
                stage.press(at);
                pressed = true;
                for (int i = 1; i <= steps; ++i) {
                    player.waitFrames(1);
                    stage.move(at - Point{i * step, 0});
                }
                player.wait(150ms);
                const bool moved = strip->x() != home;
                for (int i = steps - 1; i >= 0; --i) {
                    stage.move(at - Point{i * step, 0});
                    player.waitFrames(1);
                }
                stage.release(at);
                player.wait(300ms);
                TipsPanel::getInstance()->hide();
                if (!moved) still.push_back(fmt::format("{} at {}, {}", className(*target), x, y));
            }
        }
    }
    PanelManager* panels = PanelManager::getInstance();
    const auto prompts = panels->registeredPrompts();
    const bool aPrompt =
        std::ranges::any_of(prompts, [&](PanelType key) { return ScreenProbe::promptToRead(key) == &screen; });
    if (pressed && !aPrompt) {
        panels->closePromptPanel();
        player.wait(300ms);
    }
    return still;
}

/// Waits, a frame at a time, until it holds; at most a minute of the game's time.
void waitFor(Player& player, const std::function<bool()>& done) {
    for (int frames = 0; frames < 3600 && !done(); ++frames) player.waitFrames(1);
}

/// Builds the window as it asks, as the gallery has always done: each window that it asked of so far follows the server
/// from then on.
bool panelShown(PanelType key) {
    const BasePanel* panel = ScreenProbe::panelToRead(key);
    return panel && panel->inShow();
}

/// A battle as the server sends it after a fight, played until its result shows.
void fightToTheEnd(Player& player, bool group) {
    const BattleReports::Options options{.chinese = player.server().language() == Language::Chinese};
    group ? player.server().push(BattleReports::groupReport(options))
          : player.server().push(BattleReports::singleReport(options));
    const PanelType result = group ? PanelType::GROUP_BATTLE_RESULT : PanelType::PANEL_BATTLE_RESULT;
    waitFor(player, [result] { return panelShown(result); });
}

/// A battle as the server sends it, shown while its sides fight.
void fightAWhile(Player& player, bool group) {
    const BattleReports::Options options{.chinese = player.server().language() == Language::Chinese};
    group ? player.server().push(BattleReports::groupReport(options))
          : player.server().push(BattleReports::singleReport(options));
    const FaceType face = group ? FaceType::FACE_GROUP_BATTLE : FaceType::FACE_BATTLE;
    waitFor(player, [face] { return FaceManager::getInstance()->currentShowFaceType() == face; });
    player.wait(4s);
}

/// What a route opened on the way, as the tablet's bag under its forge.
void closeEveryPanel() {
    PanelManager* panels = PanelManager::getInstance();
    panels->closePromptPanel();
    for (const PanelType key : panels->registeredPanels()) {
        if (panelShown(key)) panels->closePanelByType(key);
    }
}

Long firstBranch() { return CompanyModelLocator::getInstance()->getSubCompanyIdList().at(0); }

Long firstSecretary() { return SecretaryModelLocator::getInstance()->secretaryIdList().at(0); }

/// The phone's details of the first secretary, which ask for her cultivation as their Cultivate does.
void cultivateTheFirstSecretaryOnThePhone(Player&) {
    const Long first = firstSecretary();
    const auto secretary = SecretaryModelLocator::getInstance()->getSecretary(first);
    const auto details =
        Doors::shown<ISecretaryScreen>(FaceType::FACE_SECRETARY_INFO, Opening::answered(Opening::Move::JumpOn));
    if (!secretary || !details) return;
    details->setData(*secretary);
    SecretaryCGMessage::CG_SECRETARY_CAN_DEVELOP(first);
}

/// Cultivate on the first secretary's details, as a player asks for her cultivation.
void cultivateTheFirstSecretary(Player& player) {
    tapFunction(player, MainFuncButtonType::SECRETARY);
    player.wait(300ms);
    for (SecretaryBarBase* row : player.all<SecretaryBarBase>()) {
        if (row->index == 0) player.tap(row);
    }
    player.wait(300ms);
    for (SecretarySheet* sheet : player.all<SecretarySheet>()) {
        if (sheet->onStage() && sheet->shown()) return player.tap(sheet->trainBtn.get());
    }
}

/// Collects the revenue until an emergency comes up, as it does every few collections.
void collectUntilAnEmergency(Player& player) {
    for (int collection = 0; collection < 3 && !panelShown(PanelType::PANEL_EMERGENCY); ++collection) {
        CompanyCGMessage::CG_WITHDRAW();
        player.wait(300ms);
    }
}

constexpr int carSkillBook = 807;  // of the stand-in's bag

/// Opens the bag and uses the car's skill book, which asks on which skill.
void useTheSkillBook(Player& player) {
    tapFunction(player, MainFuncButtonType::BAG);
    player.wait(300ms);
    const ItemBag& bag = BagModelLocator::getInstance()->bagDictionary();
    for (const auto& [index, item] : bag.cells()) {
        if (item->templateId == carSkillBook) return ItemCGMessage::CG_USE_ITEM(s16(bag.bagId()), s16(index), Long());
    }
}

/// Opens the bag and uses the first blueprint in it, which offers its forging.
void useABlueprint(Player& player) {
    tapFunction(player, MainFuncButtonType::BAG);
    player.wait(300ms);
    const ItemBag& bag = BagModelLocator::getInstance()->bagDictionary();
    for (const auto& [index, item] : bag.cells()) {
        if (StringUtil::getItemTypeByCatalog(item->itemCatalogue) != WeapopPropType::JUANZHOU) continue;
        return ItemCGMessage::CG_USE_ITEM(s16(bag.bagId()), s16(index), Long());
    }
}

/// Forges the bag's first blueprint, the watch's, puts the watch on the first secretary and opens the inlay of gems,
/// which shows the gems of her watch.
void inlayAForgedWatch(Player& player) {
    const BagModelLocator* model = BagModelLocator::getInstance();
    const auto first = [model](auto chosen) -> Ref<const CommonItem> {
        for (const auto& [index, item] : model->bagDictionary().cells()) {
            if (chosen(*item)) return item;
        }
        return nullptr;
    };
    const auto isBlueprint = [](const CommonItem& item) {
        return StringUtil::getItemTypeByCatalog(item.itemCatalogue) == WeapopPropType::JUANZHOU;
    };
    if (const auto blueprint = first(isBlueprint)) ItemCGMessage::CG_MEDAL_SYNTHETIC(blueprint->uuid);
    player.wait(600ms);
    const auto isWatch = [](const CommonItem& item) {
        return StringUtil::getItemTypeByCatalog(item.itemCatalogue) == WeapopPropType::EQUIP &&
               BagModelLocator::getIndexByPos(item.position) == EquipSlot::watch;
    };
    if (const auto watch = first(isWatch))
        ItemCGMessage::CG_USE_ITEM(s16(model->bagDictionary().bagId()), watch->index, firstSecretary());
    player.wait(600ms);
    closeEveryPanel();  // the forge shows the bag
    openFunction(player, MainFuncButtonType::JEWEL_INSET);
    tapFunction(player, MainFuncButtonType::JEWEL_INSET);
}

/// Opens the bag and offers to sell the first stack in it, which asks how many.
void sellAStack(Player& player) {
    tapFunction(player, MainFuncButtonType::BAG);
    player.wait(600ms);
    for (BagItem* cell : player.all<BagItem>()) {
        if (!cell->data() || cell->data()->count < 2) continue;
        player.tap(cell);
        return player.tap(tr(42));  // Sell
    }
}

/// Opens the secretary window on the own list and taps the first of them: the phone shows her sheet.
void tapFirstSecretary(Player& player) {
    LinkManager::link("16");
    player.wait(1s);
    player.tap(player.all<SecretaryBarBase>().at(0));
    player.wait(600ms);
}

/// Opens the secretary window, asks for the candidates by their tab and recruits the first.
void recruitACandidate(Player& player) {
    LinkManager::link("16");
    player.wait(600ms);
    player.tap(player.all<TapBar>().at(0)->itemList().at(1).get());
    player.wait(1s);
    player.tap(tr(398));  // Recruit
}

/// Opens the employee window and fires the first employee.
void fireAnEmployee(Player& player) {
    LinkManager::link("8");
    player.wait(1s);
    player.tap(player.all<EmployeeRow>().at(0));
    player.tap(tr(143));  // Fire
}

/// The formation editor of the tablet, and the prompt of the upgrade of its first formation.
void openTheFormation(Player& player) {
    tapFunction(player, MainFuncButtonType::BUZHEN);
    player.wait(1s);
}
void offerAnUpgrade(Player& player) {
    openTheFormation(player);
    player.tap(tr(272));  // Upgrade
}

/// The menu of the settings, and its row of the FAQ.
void openTheFaq(Player& player) {
    SettingsCGMessage::CG_SETTINGS_OPEN_PANEL();
    player.wait(1s);
    player.tap(player.server().text("FAQ", "常见问题"));
}

/// What Multiple does beside a beaten stage of the campaign.
void repeatAStage(Player& player) {
    CleanmissionCGMessage::CG_OPEN_CLEAN_MISSION_DLG(ConstantType::TAN_PAN_TYPE, 104);
    if (const auto window = Doors::shown<IContinuousBattlePanel>(PanelType::PANEL_CONTINUOUS_BATTLE))
        window->setName(tr(306) + player.server().text("Tea House", "茶馆"));  // Single
}

/// The stand-in's contest once the player has registered and some of its minutes have gone: a minute of the
/// preliminary, then of the quarter-finals, of the semi-finals' end and the ended final.
void intoTheContest(Player& player, int minutes) {
    CeowarCGMessage::CG_JOIN_CEOWAR();
    player.wait(std::chrono::seconds(1 + 60 * minutes));
}

using Route = void (*)(Player&);

constexpr int carSkill = 11;
constexpr int inProgressGate = 2;  // of the stand-in's gate challenge

// The stand-in's chamber: its first listed chamber, and the kinds of function that it offers.
constexpr Long sampleChamber{7000};
enum SampleChamberFunction { createOne = 702, viewOther = 703, otherMembers = 704, editNotice = 705, dismiss = 706 };

/// The own chamber's dialogs come from its functions.
void inAChamber(Player& player, int function = 0) {
    CommerceCGMessage::CG_CREATE_COMMERCE("Acme");
    player.wait(600ms);
    if (function) CommerceCGMessage::CG_CLICK_COMMERCE_FUNC({}, function);
}

/// The add-star window lists the unused equipment of the bag, where the purple pieces lie.
void chooseUnusedEquipment(Player& player) {
    const auto window = ScreenProbe::shown<EquipAddStarPanelBase>(PanelType::PANEL_EQUIP_ADD_STAR);
    player.wait(300ms);
    player.tap(window->menu->defaultButton);
    player.wait(300ms);
    player.tap(tr(333));  // Unused
}

/// The dice board's rules, from its button.
void readTheDiceRules(Player& player) {
    RushportCGMessage::CG_RUSH_PORT_MAP();
    player.wait(600ms);
    player.tap(tr("chuang_guan_rule_declare"));  // Rules
}

/// The personal prizes of the chamber dice, from their button.
void readTheDicePrizes(Player& player) {
    LinkManager::link("30-4");
    player.wait(600ms);
    player.tap(tr("treasure_personal_prize"));  // Personal Rw
}

/// How a player comes to the screens that fill only from a request, from a choice made on another screen or from a
/// battle; the others open by their key.
const std::map<PanelType, Route>& panelRoutes() {
    using enum PanelType;
    static const std::map<PanelType, Route> routes{
        {PANEL_SYSTEM_SET, [](Player&) { SettingsCGMessage::CG_SETTINGS_OPEN_PANEL(); }},
        {PANEL_HUNTITEM, [](Player&) { HuntCGMessage::CG_OPEN_HUNT(); }},
        {PANEL_SHANG_HUN_CHANGE, [](Player&) { ShopCGMessage::CG_SHOP_ITEM_LIST(2, 1); }},
        {PANEL_FAQ, &openTheFaq},
        {PANEL_MAIN_QUEST, [](Player&) { LinkManager::linkToQuestPanel(); }},
        {PANEL_COMPANY, [](Player&) { LinkManager::link("2"); }},
        {PANEL_SUBCOMPANY, [](Player&) { LinkManager::link("4-1"); }},
        {PANEL_EMPLOYEE, [](Player&) { LinkManager::link("8"); }},
        {PANEL_SECRETARY, [](Player&) { LinkManager::link("16"); }},
        {PANEL_BAG_EQUIP_UPGRADE, [](Player&) { LinkManager::link("6"); }},
        {PANEL_EMERGENCY, &collectUntilAnEmergency},
        {PANEL_CONTINUOUS_BATTLE, &repeatAStage},
        {PANEL_BOSS_BATTLE, [](Player&) { LinkManager::link("43-3"); }},
        {PANEL_CAMP_BATTLE, [](Player&) { CampwarCGMessage::CG_OPEN_CAMPWAR_PANEL(); }},
        {PANEL_CEO_BATTLE_RIGISTRATION, [](Player&) { CeowarCGMessage::CG_CLICK_CEOWAR_BTN(); }},
        {PANEL_CEO_BATTLE_HAI_XUAN_RECORD,
         [](Player& player) {
             intoTheContest(player, 0);
             CeowarCGMessage::CG_CLICK_CEOWAR_BTN();
         }},
        {PANEL_CEO_BATTLE_RULE, [](Player&) { CeowarCGMessage::CG_CEOWAR_RULE_DETAIL(); }},
        {PANEL_CEO_BATTLE_MY_BET,
         [](Player& player) {
             intoTheContest(player, 2);
             CeowarCGMessage::CG_CEOWAR_MY_BET();
         }},
        {PANEL_CEO_BATTLE_ASSETS_RANK,
         [](Player& player) {
             intoTheContest(player, 2);
             CeowarCGMessage::CG_CEOWAR_PRICE_RANK();
         }},
        {PANEL_CEO_BATTLE_DO_BET,
         [](Player& player) {
             intoTheContest(player, 1);
             CeowarCGMessage::CG_OPEN_CEOWAR_PANEL(1);
             CeowarCGMessage::CG_CEOWAR_GET_BET_PANEL(1, 4, 0);
         }},
        {PANEL_CEO_BATTLE_MY_RECORD,
         [](Player& player) {
             intoTheContest(player, 2);
             CeowarCGMessage::CG_CEOWAR_MY_REPORT_STAGE2();
         }},
        {PANEL_CEO_BATTLE_REPORT,
         [](Player& player) {
             intoTheContest(player, 1);
             CeowarCGMessage::CG_CEOWAR_GET_REPORT_LIST(1, 8, 0);
         }},
        {PANEL_EQUIP_MAKE, &useABlueprint},
        {PANEL_SUCCINCT_GEM,
         [](Player&) { Doors::shown<IGemSuccinctPanel>(PANEL_SUCCINCT_GEM)->setData(firstSecretary(), 0); }},
        {PANEL_SUBCOMPANY_DIMENSION, [](Player&) { CompanyCGMessage::CG_BRANCH_EXPANSION_PNAL(firstBranch()); }},
        {PANEL_SECRETARY_LEARN, [](Player& player) { tapFunction(player, MainFuncButtonType::SECRETARY_LEARN); }},
        {PANEL_SECRETARY_TRAIN, &cultivateTheFirstSecretary},
        {PANEL_EMPLOYEE_LIST,
         [](Player&) {
             // A vacant seat of a branch was tapped.
             Doors::shown<IEmployeeChooser>(PANEL_EMPLOYEE_LIST)->chooseForBranch(firstBranch());
         }},
        {PANEL_JIA_JI_LING_QUE, [](Player&) { CompanyCGMessage::CG_WITHDRAW_SPECIAL_PNAL(); }},
        {PANEL_GEM_EMBED, &inlayAForgedWatch},
        {PANEL_CHIP_SKILL_BOOK, [](Player&) { ChipCGMessage::CG_CHIP_ITEM_BOOK(); }},
        {PANEL_ZONE_POINT,
         [](Player& player) {
             openFunction(player, MainFuncButtonType::ZONE_MAP);
             tapFunction(player, MainFuncButtonType::ZONE_MAP);
             player.wait(600ms);
             DistrictCGMessage::CG_SHOW_DISTRICT_CITY(1, 1, 4);
         }},
        {PANEL_WORLD_POINT,
         [](Player& player) {
             Doors::open(FaceType::FACE_WORLD_MAP, Opening::asHeld());
             player.wait(600ms);
             SceneCGMessage::CG_CLICK_SCENE(113);
         }},
        {PANEL_TRADE_INFO,
         [](Player& player) {
             openFunction(player, MainFuncButtonType::TRADEDISPUTE);
             tapFunction(player, MainFuncButtonType::TRADEDISPUTE);
             player.wait(600ms);
             SilveroreCGMessage::CG_SHOW_SILVERORE_DLG(31, 1, 4);
         }},
        {PANEL_NEWFUNCBTN,
         [](Player& player) {
             player.server().push(gc::GC_ADD_OPENED_FUNC{openedFunction(
                 MainFuncButtonType::RIDE, 20, player.server().text("Your first car has come!", "您的座驾到了！"))});
         }},
        {PANEL_CHUAN_CHENG, [](Player&) { HeritageCGMessage::CG_HERITAGE_SECRETARY_LIST(firstSecretary()); }},
        {PANEL_SECRETARY_KAOZHEGN,
         [](Player&) {
             // From the exam button of a secretary's sheet.
             Doors::shown<ISecretaryScreen>(PanelType::PANEL_SECRETARY_KAOZHEGN)
                 ->setData(*SecretaryModelLocator::getInstance()->getSecretaryData(0));
         }},
        {PANEL_RIDE_MAIN, [](Player&) { MycarCGMessage::CG_CAR_INFO(); }},
        {PANEL_RIDE_CHANGE_FACE, [](Player&) { MycarCGMessage::CG_CAR_CHANGE_PANAL(); }},
        {PANEL_RIDE_CHANGE_PRO, [](Player&) { MycarCGMessage::CG_CAR_MODIFY_PANAL(); }},
        {PANEL_RIDE_SKILL, [](Player&) { MycarCGMessage::CG_CAR_SKILL_PANAL(); }},
        {PANEL_RIDE_SKILL_QIANGHUA, [](Player&) { MycarCGMessage::CG_CAR_SKILL_LEVEL_PANAL(carSkill); }},
        {PANEL_RIDE_SKILL_SWAP, &useTheSkillBook},
        {PANEL_HUHANG, [](Player&) { EscortCGMessage::CG_REQUEST_ESCORT_DIALOG(); }},
        {PANEL_CHARGE,
         [](Player&) {
             // The VIP button with no pack waiting.
             Doors::shown<IMallPanel>(PANEL_CHARGE)->setCurrentTapIndex(1);
         }},
        {PANEL_MYSTICAL_SHOP, [](Player&) { MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP(); }},
        {PANEL_JEWEL_UNION, [](Player&) { JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE(); }},
        {PANEL_CHALLENGE_GUI_GU, [](Player&) { SiliconvalleyroadCGMessage::CG_SVROAD_GATE_PANEL(inProgressGate); }},
        {PANEL_FIRST_RECHARGE, [](Player&) { FirstrechargeCGMessage::CG_FIRST_RECHARGE(); }},
        {PANEL_MONTH_CARD, [](Player&) { MonthcardCGMessage::CG_OPEN_MONTH_CARD_PANEL(); }},
        {PANEL_CONSUME_GUIDE, [](Player&) { NewguycostCGMessage::CG_NEW_GUY_COST_PANEL(); }},
        {PANEL_RECHARGE_ACTIVITY, [](Player&) { AllactivityCGMessage::CG_ALL_ACTIVITY_LIST(); }},
        {PANEL_MEDAL_EXCHANGE, [](Player&) { SkyscraperCGMessage::CG_SKYSCRAPER_BUY_GOLD_STAR_PANNEL(); }},
        {PANEL_EQUIP_ADD_STAR, &chooseUnusedEquipment},
        {PANEL_SIGN_IN, [](Player&) { SigninCGMessage::CG_SIGNIN_PANNEL(); }},
        {PANEL_CONTINUE_PRIZE, [](Player&) { PrizeCGMessage::CG_CONLOGIN_PRIZE_LIST(); }},
        {PANEL_BATTLE_RESULT, [](Player& player) { fightToTheEnd(player, false); }},
        {PANEL_COMMERCE_LIST, [](Player&) { CommerceCGMessage::CG_OPEN_COMMERCE_PANEL(0, 0, "", ""); }},
        {PANEL_COMMERCE, [](Player& player) { inAChamber(player); }},
        {PANEL_COMMERCE_CHANGE_MESSAGE, [](Player& player) { inAChamber(player, editNotice); }},
        {PANEL_COMMERCE_DISMISS, [](Player& player) { inAChamber(player, dismiss); }},
        {PANEL_COMMERCE_CHECK_OTHER_COMMERCE,
         [](Player&) { CommerceCGMessage::CG_CLICK_COMMERCE_FUNC(sampleChamber, viewOther); }},
        {PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER,
         [](Player&) { CommerceCGMessage::CG_CLICK_COMMERCE_FUNC(sampleChamber, otherMembers); }},
        {GROUP_BATTLE_RESULT, [](Player& player) { fightToTheEnd(player, true); }},
        {PANEL_3V3_RESULT, [](Player& player) { TvtwarRoutes::fight(player, true); }},
        {PANEL_3V3_BU_ZHEN, [](Player&) { TvtwarCGMessage::CG_CHANGE_TEAM_ARRAY_PANNEL(); }},
        {PANEL_3V3_SELECT_SEC, [](Player&) { TvtwarCGMessage::CG_SEC_PANNEL(); }},
        {PANEL_3V3_SCORE_RANK, [](Player&) { TvtwarCGMessage::CG_TVT_SCORE_RANK(); }},
        {PANEL_3V3_RULE, &TvtwarRoutes::rules},
        {PANEL_KUA_FU_3V3_BU_ZHEN, &TvtwarRoutes::deployment},
        {PANEL_KUA_FU_3V3_SELECT_SEC, &TvtwarRoutes::contestSecretaries},
        {PANEL_KUA_FU_3V3_RULE, &TvtwarRoutes::contestRules},
        {PANEL_KUA_FU_3V3_SHE_HE, &TvtwarRoutes::review},
        {PANEL_KUA_FU_3V3_TEAM_INFO, &TvtwarRoutes::teamInfo},
        {PANEL_KUA_FU_3V3_SIGN_TEAM, &TvtwarRoutes::signedTeams},
        {PANEL_KUA_FU_3V3_STAR_RANK, &TvtwarRoutes::starRank},
        {PANEL_KUA_FU_3V3_CREATE_TEAM, &TvtwarRoutes::createTeam},
        {PANEL_BUZHEN, &openTheFormation},
        {PANEL_GROUP_BATTLE, [](Player&) { MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(0); }},
        {PANEL_FRIEND_CHECK, [](Player&) { RelationCGMessage::CG_QUERY_FRIEND_INFO(Long(0, 2101)); }},
        {PANEL_SEND_FLOWER, [](Player&) { FlowersCGMessage::CG_OPEN_FLOWERSPNAL(Long(0, 2102)); }},
        {PANEL_FLOWER_RECORDS, [](Player&) { FlowersCGMessage::CG_OPEN_FLOWERSLOGPANAL(1); }},
        {PANEL_ACTIVITY,
         [](Player&) {
             ActivityCGMessage::CG_ACTIVITY_LIST();
             Doors::open(PANEL_ACTIVITY);
         }},
        {PANEL_1111_ACTIVITY, [](Player&) { ActivityCGMessage::CG_DISCOUNTRATE_LIST(); }},
        {PANEL_COMMON_ACTIVE, [](Player&) { LinkManager::link("43-9"); }},
        {PANEL_COMMERCE_ACTIVITY, [](Player&) { CommerceactivityCGMessage::CG_COMMERCE_ACTIVITY_LIST(); }},
        {PANEL_GUILD_TASK, [](Player&) { LinkManager::link("30-1"); }},
        {PANEL_GUILD_TASK_HELP, [](Player&) { CommercequestCGMessage::CG_REQUEST_REFRASH(); }},
        {PANEL_COMMERCE_ACTIVITY_SHANG_XIANG, [](Player&) { LinkManager::link("30-2"); }},
        {PANEL_TRADECONGRESS, [](Player&) { CommercemeetingCGMessage::CG_OPEN_COMMERCEMEETING(); }},
        {PANEL_CHUANG_GUAN_RULE, &readTheDiceRules},
        {PANEL_PERSONAL_TREASURES, [](Player&) { FortuneCGMessage::CG_OPEN_FORTUNE_PANEL(); }},
        {PANEL_COMMERCE_TREASURES, [](Player&) { LinkManager::link("30-4"); }},
        {PANEL_COMMERCE_TREASURES_PRIZE_TULE, &readTheDicePrizes},
    };
    return routes;
}

const std::map<PanelType, Route>& promptRoutes() {
    using enum PanelType;
    static const std::map<PanelType, Route> routes{
        {PANEL_COMMON_COST_MONEY_SHOW,
         [](Player& player) {
             // What the server asks before a spending.
             player.server().push(gc::GC_SHOW_OPTION_DLG{
                 player.server().text("Speed up", "加速"),
                 player.server().text("Spend <font color='#70fe3e'>20 diamonds</font> to end the cool-down now?",
                                      "是否花费<font color='#70fe3e'>20钻石</font>立即结束冷却？"),
                 "speedUp", "yes"});
         }},
        {PANEL_SMALL_MESSAGE_SHOW, [](Player& player) { player.tap(player.named("smallMessage")); }},
        {PANEL_INFO_SURE, &sellAStack},
        {PANEL_SECRETARY_HIRE, &recruitACandidate},
        {PANEL_SECRETARY_FIRE,
         [](Player& player) {
             tapFirstSecretary(player);
             player.tap(tr(140));  // Fire
         }},
        {PANEL_EMPLOYEE_FIRE, &fireAnEmployee},
        {PANEL_UPGRADE_FOR_SURE,
         [](Player&) {
             // The one-tap upgrade of a branch on the home screen.
             CompanyCGMessage::CG_BRANCH_UPGRADE_ONE_KEY_INFO(firstBranch(), CDType::SUBCOMPANY_UPDATE, 0);
         }},
        {PANEL_PI_LIANG_LING_QUE, [](Player&) { CompanyCGMessage::CG_WITHDRAW_SPECIAL_ONEKEY_PNAL(); }},
        {PANEL_COMMERCE_CREATE, [](Player&) { CommerceCGMessage::CG_CLICK_COMMERCE_FUNC({}, createOne); }},
        {PANEL_RIDE_GAI_ZHUANG_TURE, [](Player&) { MycarCGMessage::CG_CAR_MODIFY_ONEKEY_PANAL(); }},
        {PANEL_ZHENXING_UPGRADE, &offerAnUpgrade},
        {PANEL_SUBCOMPANY_UPGRADE,
         [](Player& player) {
             LinkManager::link("4-1");
             player.wait(300ms);
             CompanyCGMessage::CG_BRANCH_CAN_UPGRADE(firstBranch());
         }},
        {PANEL_COMMERCE_TREASURES_PRIZE_TULE, &readTheDicePrizes},
    };
    return routes;
}

const std::map<FaceType, Route>& faceRoutes() {
    using enum FaceType;
    static const std::map<FaceType, Route> routes{
        {FACE_BATTLE, [](Player& player) { fightAWhile(player, false); }},
        {FACE_GROUP_BATTLE, [](Player& player) { fightAWhile(player, true); }},
        {FACE_SECRETARY_INFO, &tapFirstSecretary},
        {FACE_HUHANG, [](Player&) { LinkManager::link("35"); }},  // the server's scene brings the lane up
        {FACE_MYSTICAL_SHOP, [](Player&) { MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP(); }},
        {FACE_JEWEL_UNION, [](Player&) { JewelryallanceCGMessage::CG_OPEN_JEWELRYALLIANCE(); }},
        {FACE_CHUANG_GUAN, [](Player&) { RushportCGMessage::CG_RUSH_PORT_MAP(); }},
        {FACE_PERSONAL_TREASURE, [](Player&) { FortuneCGMessage::CG_OPEN_FORTUNE_PANEL(); }},
        {FACE_COMMERCE_TREASURE, [](Player&) { LinkManager::link("30-4"); }},
        {FACE_SHANG_HUN_CHANGE, [](Player&) { ShopCGMessage::CG_SHOP_ITEM_LIST(2, 1); }},
        {FACE_CHALLENGE_GUI_GU, [](Player&) { SiliconvalleyroadCGMessage::CG_SVROAD_PANEL(); }},
        {FIRST_RECHARGE, [](Player&) { FirstrechargeCGMessage::CG_FIRST_RECHARGE(); }},
        {FACE_SKYSCRAPER, [](Player&) { SkyscraperCGMessage::CG_SKYSCRAPER_PANNEL(); }},
        {FACE_GEM_EMBED, &inlayAForgedWatch},
        {FACE_CAMP_BATTLE, [](Player&) { CampwarCGMessage::CG_OPEN_CAMPWAR_PANEL(); }},
        {FACE_CEO_BATTLE,
         [](Player& player) {
             intoTheContest(player, 1);
             CeowarCGMessage::CG_OPEN_CEOWAR_PANEL(1);
         }},
        {FACE_COMMERCE, [](Player& player) { tapFunction(player, MainFuncButtonType::SHANGHUI); }},
        {FACE_SECRETARY_LEARN, [](Player& player) { tapFunction(player, MainFuncButtonType::SECRETARY_LEARN); }},
        {FACE_SECRETARY_TRAIN, &cultivateTheFirstSecretaryOnThePhone},
        {FACE_RIDE, [](Player&) { MycarCGMessage::CG_CAR_INFO(); }},
        {FACE_RIDE_CHANGE_FACE, [](Player&) { MycarCGMessage::CG_CAR_CHANGE_PANAL(); }},
        {FACE_RIDE_CHANGE_PROP, [](Player&) { MycarCGMessage::CG_CAR_MODIFY_PANAL(); }},
        {FACE_RIDE_SKILL, [](Player&) { MycarCGMessage::CG_CAR_SKILL_PANAL(); }},
        {FACE_RIDE_SKILL_STRENGTHEN, [](Player&) { MycarCGMessage::CG_CAR_SKILL_LEVEL_PANAL(carSkill); }},
        {FACE_BUZHEN, &openTheFormation},
        {FACE_GROUP_BATTLE_PHONE, [](Player&) { MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(0); }},
        {FACE_3V3_OUT, &TvtwarRoutes::lobby},
        {FACE_3V3_IN, [](Player& player) { TvtwarRoutes::fight(player, false); }},
        {FACE_KUA_FU_3V3_OUT, &TvtwarRoutes::contest},
    };
    return routes;
}

/// Whether the player can leave a screen with a tap: on its own close or back button, else on a button of its own
/// that dismisses it (Cancel, Close, Back, Exit, Leave, Got it, or a picture of one), else on one that accepts it (OK,
/// Confirm), else on any other of its buttons, from its top right corner, where a close button stands. Empty when it
/// can; else what was tried.
std::string leavesByTap(Player& player, const Sprite& screen, const Button* own, const std::function<bool()>& shown) {
    const auto bare = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    // What it shows, which a picture's label or a shown text may give rather than `label`.
    const auto caption = [&](const Button* button) {
        return bare(button->getLabel() ? button->getLabel()->text() : button->label());
    };
    const auto pictured = [](const Button* button, std::initializer_list<std::string_view> words) {
        std::string skin = button->skinKey();
        std::ranges::transform(skin, skin.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return std::ranges::any_of(words,
                                   [&skin](std::string_view word) { return skin.find(word) != std::string::npos; });
    };
    std::vector<const Button*> buttons;
    for (const Button* button : player.all<Button>()) {
        if (screen.contains(button)) buttons.push_back(button);
    }
    const Rect bounds = screen.stageBounds();
    const auto fromCorner = [&bounds](const Button* button) {
        const Point middle = button->stageBounds().center();
        return std::hypot(middle.x - bounds.right(), middle.y - bounds.y);
    };
    std::ranges::sort(buttons, {}, fromCorner);
    std::vector<const Button*> controls;
    if (own) controls.push_back(own);
    for (const Button* button : buttons) {
        if (pictured(button, {"cancel", "close", "back"})) controls.push_back(button);
    }
    for (const int id : {33, 247, 20110, 101, 10111, 65, 10006, 20109, 173, 335, 63, 249, 560, 20182}) {
        for (const Button* button : buttons) {
            if (caption(button) == bare(tr(id))) controls.push_back(button);
        }
    }
    for (const Button* button : buttons) {
        if (pictured(button, {"ok", "sure"})) controls.push_back(button);
    }
    controls.insert(controls.end(), buttons.begin(), buttons.end());
    std::string tried;
    for (const Button* control : controls) {
        if (!shown()) break;
        if (!control->visible() || !screen.contains(control) || !control->enable()) continue;
        tried += " \"" + caption(control) + "\"";
        try {
            player.tap(control);
        } catch (const std::runtime_error& error) {
            tried += std::string(" (") + error.what() + ")";
            continue;
        }
        player.wait(600ms);
    }
    return shown() ? "tried" + tried : "";
}

std::string closesByTap(Player& player, const BasePanel& window) {
    return leavesByTap(player, window, window.closeBtn.get(), [&window] { return window.inShow(); });
}

/// Through its route, or by its key.
template <class Key>
void open(Player& player, const std::map<Key, Route>& routes, Key key, auto byKey) {
    const auto route = routes.find(key);
    route != routes.end() ? route->second(player) : byKey(key);
}

/// Every face, panel and prompt that a tree registers is opened by its key over the home screen, with what the
/// stand-in server answers to the requests that opening sends, and shot; those that fill only from a request are opened
/// as a player opens them. A key that is registered and shows nothing fails, so a new screen cannot stay out of the
/// gallery.
class ScreenGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());

    void shoot(const Node* screen) {
        player.wait(600ms);
        EXPECT_TRUE(screen->shown()) << className(*screen) << " opened by its key shows nothing";
        galleryShot(player.shotName("screens-" + className(*screen)));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << className(*screen);
        EXPECT_THAT(stillPlaces(player, *screen), IsEmpty()) << className(*screen);
    }
};
INSTANTIATE_TEST_SUITE_P(, ScreenGallery, bothTreesAndLanguages);

TEST_P(ScreenGallery, EveryFace) {
    FaceManager* faces = FaceManager::getInstance();
    const FaceType home = faces->currentShowFaceType();
    shoot(ScreenProbe::faceToRead(home));  // first, as the player sees it on entering
    // Before the new-function window's route leaves a function waiting to be announced, which holds later openings.
    openFunction(player, MainFuncButtonType::JEWEL_INSET);
    for (const FaceType key : faces->registeredFaces()) {
        if (key == home) continue;
        open(player, faceRoutes(), key, [](FaceType face) { Doors::open(face, Opening::asHeld()); });
        player.wait(600ms);
        const BaseFace* face = ScreenProbe::faceToRead(key);
        ASSERT_TRUE(face) << int(key);
        shoot(face);
        // A battle ends by itself.
        static const std::set<FaceType> battles{FaceType::FACE_BATTLE, FaceType::FACE_GROUP_BATTLE,
                                                FaceType::FACE_3V3_IN};
        if (faces->currentShowFaceType() == key && !battles.contains(key)) {
            const auto shown = [faces, key] { return faces->currentShowFaceType() == key; };
            EXPECT_EQ(leavesByTap(player, *face, face->backBtn.get(), shown), "")
                << className(*face) << " cannot be left";
        }
        Doors::back(home);
        closeEveryPanel();
        player.wait(300ms);
    }
}

TEST_P(ScreenGallery, EveryPanel) {
    PanelManager* panels = PanelManager::getInstance();
    const FaceType home = FaceManager::getInstance()->currentShowFaceType();
    openFunction(player, MainFuncButtonType::JEWEL_INSET);  // as above
    for (const PanelType key : panels->registeredPanels()) {
        open(player, panelRoutes(), key, [](PanelType panel) { Doors::open(panel, Opening::asHeld()); });
        player.wait(600ms);
        const BasePanel* panel = ScreenProbe::panelToRead(key);
        ASSERT_TRUE(panel) << int(key);
        shoot(panel);
        if (panel->inShow()) EXPECT_EQ(closesByTap(player, *panel), "") << className(*panel) << " cannot be closed";
        closeEveryPanel();
        Doors::back(home);
        player.wait(300ms);
    }
}

TEST_P(ScreenGallery, EveryPrompt) {
    PanelManager* panels = PanelManager::getInstance();
    const FaceType home = FaceManager::getInstance()->currentShowFaceType();
    for (const PanelType key : panels->registeredPrompts()) {
        open(player, promptRoutes(), key, [panels](PanelType prompt) { panels->showPromptPanel(prompt); });
        player.wait(600ms);
        const BasePanel* prompt = ScreenProbe::promptToRead(key);
        ASSERT_TRUE(prompt) << int(key);
        shoot(prompt);
        if (prompt->inShow()) EXPECT_EQ(closesByTap(player, *prompt), "") << className(*prompt) << " cannot be closed";
        closeEveryPanel();
        Doors::back(home);
        player.wait(300ms);
    }
}

/// The classes that a guide of the server may start a path from, by the names that its steps give them. The tablet's
/// have names of their own; the window manager serves both trees.
const char* const anchorNames[] = {
    "BagAndEquipUpgradePanel",
    "BagInfo",
    "BattleResultPanel",
    "BuzhenFace",
    "CommonCostMoneyShowPanel",
    "ContinuePrizePanel",
    "DuiShouList",
    "EmployeeHireInfo",
    "EmployeeListInfo",
    "EmployeePanel",
    "EquipUpgradeInfo",
    "GameSceneUI",
    "JiaJiLingQuePanel",
    "LearningZone",
    "MainSceneBottomButtonUI",
    "MainSceneUpButtonUI",
    "MissionMap",
    "MissionMapFace",
    "NewFunctionBtnPanel",
    "PanelManager",
    "PreLearnZone",
    "QuestInfoPanel",
    "QuestListPanel",
    "QuestMainPanel",
    "SecretaryHireInfo",
    "SecretaryHirePanel",
    "SecretaryInfoFace",
    "SecretaryLearnFace",
    "SecretaryListInfo",
    "SecretaryPanel",
    "SecretaryTrainFace",
    "ShopPanel",
    "SignInPanel",
    "SubCompanyInfo",
    "SubCompanyPanel",
    "SubCompanyUpgradePanel",
    "SubcompanyMap",
    "TradeDisputesFace",
    "WebBagAndEquipUpgradePanel",
    "WebBagInfo",
    "WebBattleResultPanel",
    "WebContinuePrizePanel",
    "WebDuiShouList",
    "WebEmployeeListPanel",
    "WebJiaJiLingQuePanel",
    "WebLearningZone",
    "WebMainSceneDownButtonList",
    "WebMainSceneUpButtonList",
    "WebPreLearnZone",
    "WebQuestInfo",
    "WebQuestPanel",
    "WebSecretaryHireBar",
    "WebSecretaryHireInfo",
    "WebSecretaryHirePanel",
    "WebSecretaryInfo",
    "WebSecretaryLearn",
    "WebSecretaryPanel",
    "WebSecretaryTrainPanel",
    "WebShopPanel",
    "WebSignInPanel",
    "WebSubCompanyUpgradePanel",
    "WebWorldMap",
    "WebWorldMapPointInfoPanel",
    "WebZoneMap",
    "WebZoneMapFace",
    "WorldMapFace",
    "WorldMapPointInfoPanel",
    "ZoneMap",
    "ZoneMapFace",
};

const Object* instanceAt(const std::string& path) {
    const PathValue value = ReflectUtil::eval(path);
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? object->get() : nullptr;
}

bool anchoredIn(std::string_view name, bool phone) {
    return name == "PanelManager" || name.starts_with("Web") != phone;
}

/// Each anchor of the tree is reached by its name, "Name.ins", or with a package before it, on the way through every
/// screen as the gallery opens them; none of the other tree's is.
class Anchors : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
    std::set<std::string> reached;

    void lookForAnchors() {
        for (const std::string name : anchorNames) {
            const Object* plain = instanceAt(name + ".ins");
            if (!plain) continue;
            EXPECT_EQ(instanceAt("brevo.view::" + name + ".ins"), plain) << name;
            reached.insert(name);
        }
    }
};
INSTANTIATE_TEST_SUITE_P(, Anchors, bothTrees);

TEST_P(Anchors, EachOfTheTreeIsReachedByItsName) {
    FaceManager* faces = FaceManager::getInstance();
    PanelManager* panels = PanelManager::getInstance();
    const FaceType home = faces->currentShowFaceType();
    lookForAnchors();
    openFunction(player, MainFuncButtonType::JEWEL_INSET);  // as the gallery does
    const auto backHome = [&] {
        player.wait(600ms);
        lookForAnchors();
        closeEveryPanel();
        Doors::back(home);
        player.wait(300ms);
    };
    for (const FaceType key : faces->registeredFaces()) {
        if (key == home) continue;
        open(player, faceRoutes(), key, [](FaceType face) { Doors::open(face, Opening::asHeld()); });
        backHome();
    }
    for (const PanelType key : panels->registeredPanels()) {
        open(player, panelRoutes(), key, [](PanelType panel) { Doors::open(panel, Opening::asHeld()); });
        backHome();
    }
    for (const PanelType key : panels->registeredPrompts()) {
        open(player, promptRoutes(), key, [panels](PanelType prompt) { panels->showPromptPanel(prompt); });
        backHome();
    }
    // What a screen shows only as the player goes on: a secretary in training, and the enhancing tab of the phone's
    // bag, whose tablet twin is no anchor.
    tapFunction(player, MainFuncButtonType::SECRETARY_LEARN);
    player.wait(600ms);
    player.tap(player.all<PreLearnZoneBase>().at(0)->learnBtn.get());
    backHome();
    if (GameConfig::isPhone()) {
        tapFunction(player, MainFuncButtonType::BAG);
        player.wait(600ms);
        player.tap(player.all<TapBar>().back()->itemList().at(2));
        backHome();
    }
    std::vector<std::string> missed, foreign;
    for (const std::string name : anchorNames) {
        const bool ours = anchoredIn(name, GameConfig::isPhone());
        if (ours != reached.contains(name)) (ours ? missed : foreign).push_back(name);
    }
    EXPECT_THAT(missed, IsEmpty());
    EXPECT_THAT(foreign, IsEmpty());
}

}  // namespace
