// The layouts that are easy to get wrong, against bytes that our own writer had no part in.

#include <gmock/gmock.h>

#include "net/message/s2c/EmployeeGCMessage.h"
#include "net/message/s2c/GuideGCMessage.h"
#include "net/message/s2c/GuidenewGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "net/message/s2c/SortGCMessage.h"
#include "support/Hex.h"

using std::tuple;

namespace {

/// A lone record in one of its forms.
template <class Record, void (Record::*wireForm)(Wire&)>
struct Lone {
    // Lets decodeHex read a form of a record by itself, without a message around it; the form is
    // chosen at compile time by a pointer to the record's member function.
    Ref<Record> record;
    void wire(Wire& io) { io(form(record, wireForm)); }
};

// A Long travels as two four-byte halves, high half first, so these bytes are theId. The spaces at
// both ends let the listings be joined without gluing two groups together.
const std::string id = " 00000001 00000002 ";
constexpr Long theId(1, 2);

// The numbers count up from 3, so two fields in the wrong order show up as swapped values. The
// last byte, FF, must come out as -1, which proves that canEnhance is a signed byte.
const std::string bagHead = "0003 0004 0005 00000006 00000007 00000008 00000009 0A FF ";
// A text is preceded by a two-byte length. The numbers run from 0x10 to 0x1F in wire order, with
// descFormat standing between two texts, ahead of the icon. Three attribute lists close the form,
// each with its own two-byte count.
const std::string itemTemplate =
    " 0001 'u' 0001 'n' 0001 'd' 0001 'e' 0010 0001 'i' 00000011 0012 0013 0014 0015 0016 0017 0018"
    " 00000019 0000001A 001B 001C 0000001D 0000001E 001F"
    " 0001 0191 0002 '+5'  0001 0192 0003 '7:2'  0001 000F 0001 '3' ";

void expectBagHead(const CommonItem& item) {
    EXPECT_EQ(tuple(item.bagId, item.index, item.currency, item.price, item.singlePrice, item.freezeState,
                    item.cancelTime, item.canBeUsed, item.canEnhance),
              tuple(3, 4, 5, 6, 7, 8, 9, 10, -1));
}

// Shared by the forms of an item that end in the template. A head read too long or too short
// shifts these values and fails here.
void expectItemTemplate(const CommonItem& item) {
    EXPECT_EQ(tuple(item.uuid, item.name, item.desc, item.expireDesc, item.icon), tuple("u", "n", "d", "e", "i"));
    EXPECT_EQ(tuple(item.descFormat, item.templateId, item.count, item.rarity, item.templateBagId, item.position,
                    item.bind, item.bindMode),
              tuple(0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17));
    EXPECT_EQ(tuple(item.level, item.curEndure, item.maxEndure, item.itemCatalogue, item.itemType, item.leftCD, item.CD,
                    item.enhanceLevel),
              tuple(0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F));
    // 0191 is 401 and 0192 is 402: base and addon attributes look alike on the wire and are told
    // apart by their order alone.
    EXPECT_EQ(tuple(item.baseAttrs.at(0).key, item.baseAttrs.at(0).mainValue), tuple(401, "+5"));
    EXPECT_EQ(tuple(item.addonAttrs.at(0).key, item.addonAttrs.at(0).mainValue), tuple(402, "7:2"));
    EXPECT_EQ(tuple(item.specAttrs.at(0).key, item.specAttrs.at(0).value), tuple(15, "3"));
}

// The additions to negotiation and refute (7 and 8) stand together, but the one to confidence (0B)
// comes only after the nature, the name and the template id. The three maximum flags are single
// bytes, while the numbers around them take four.
const std::string secretaryHead =
    id +
    "00000003 00000004 00000005 00000006 00000007 00000008 00000009 0003 'Ann' 0000000A 0000000B 0C 0D 0E"
    " 0000000F 00000010 00000011 00000012 00000013 0003 'Wit' ";

void expectSecretaryHead(const SecretaryData& one) {
    EXPECT_EQ(tuple(one.id, one.name, one.skillName), tuple(theId, "Ann", "Wit"));
    EXPECT_EQ(tuple(one.secretaryPhotoId, one.negotiation, one.refute, one.confidence, one.negotiationAdded,
                    one.refuteAdded, one.nature, one.templateId, one.confidenceAdded),
              tuple(3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(tuple(one.isMaxnegotiationAdded, one.isMaxrefuteAdded, one.isMaxconfidenceAdded, one.level, one.exp,
                    one.expMax, one.costMoney, one.requireHonor),
              tuple(12, 13, 14, 15, 16, 17, 18, 19));
}

// The five fields in which the forms of a secretary differ, gathered so that one comparison covers
// a tail.
auto secretaryTail(const SecretaryData& one) {
    return tuple(one.skillDesc, one.isHired, one.isCanHired, one.isFirst, one.neverHired);
}

}  // namespace

TEST(ItemLayout, TheWearerStandsBeforeABagButInsideASingleItem) {
    // The wearer is read once, ahead of the bag's id, capacity (0028 is 40) and item count.
    const auto bag = decodeHex<gc::GC_BAG_UPDATE>(id + "0003 0028 0001" + bagHead + itemTemplate);
    EXPECT_EQ(tuple(bag.wearerId, bag.bagId, bag.capacity), tuple(theId, 3, 40));
    // Here the wearer stands between the bag head and the template, so it belongs to the item
    // itself.
    const auto single = decodeHex<gc::GC_ITEM_UPDATE>(bagHead + id + itemTemplate).item;
    for (const auto& item : {bag.items.at(0), single}) {
        expectBagHead(*item);
        expectItemTemplate(*item);
    }
    // An item of a bag does not inherit the wearer: its own id stays at the default, and the
    // wearer has to be taken from the message.
    EXPECT_EQ(bag.items[0]->wearerId, Long());
    EXPECT_EQ(single->wearerId, theId);
}

TEST(ItemLayout, TheShorterHeadsLeadIntoTheSameTemplate) {
    // A bare item has no head at all; the leading 0001 is the count of the list.
    const auto bare = decodeHex<gc::GC_RES_ITEM_INFO>("0001" + itemTemplate).items.at(0);
    const auto tip = decodeHex<gc::GC_GET_ITEM_INFO_TIPS>("0005 00000006 00000007" + itemTemplate).item;
    // The priced and worn heads are decoded alone here. The first is a four-byte price; the second
    // is the wearer, a two-byte index and a four-byte price.
    const auto priced = decodeHex<Lone<CommonItem, &CommonItem::wirePriced>>("00000006" + itemTemplate).record;
    const auto worn = decodeHex<Lone<CommonItem, &CommonItem::wireWornBy>>(id + "0004 00000006" + itemTemplate).record;
    for (const auto& item : {bare, tip, priced, worn}) expectItemTemplate(*item);
    EXPECT_EQ(tuple(tip->currency, tip->price, tip->singlePrice), tuple(5, 6, 7));
    EXPECT_EQ(priced->price, 6);
    EXPECT_EQ(tuple(worn->wearerId, worn->index, worn->price), tuple(theId, 4, 6));
}

TEST(ItemLayout, AHuntedSoulFollowsTheVipOfferInAFormOfItsOwn) {
    // The cost of 100 (0x64) takes four bytes after the one-byte show flag. In the soul, the icon
    // comes directly after the name, and the price separates it from the description, so the
    // shared item template cannot read it.
    const auto hunt = decodeHex<gc::GC_HUNT_UPDATE>(
        "00000009 0000 01 00000064"
        " 0001 0002 0003 0004 0001 'n' 0001 'i' 00000005 0001 'd' 0001 0191 0002 '+5'");
    EXPECT_EQ(tuple(hunt.freeNum, hunt.vip.show, hunt.vip.cost), tuple(9, 1, 100));
    const CommonItem& soul = *hunt.souls.at(0);
    EXPECT_EQ(tuple(soul.index, soul.rarity, soul.level, soul.name, soul.icon, soul.price, soul.desc),
              tuple(2, 3, 4, "n", "i", 5, "d"));
    EXPECT_EQ(soul.baseAttrs.at(0).mainValue, "+5");
}

TEST(ItemLayout, ARecipeHasItsOwnOrder) {
    // The catalogue (5) and the enhance level (7) precede the rarity (8), whereas in the item
    // template the rarity comes early and the enhance level closes the numbers. The price takes
    // four bytes and the currency after it two.
    const auto product =
        decodeHex<gc::GC_SYNTHETIC_TIPS>(
            "0001 0001 'u' 0001 'n' 0000 0000 0001 0001 'i' 00000002 0003 0004 0005 0006 0007 0008 00000009 000A"
            " 000B 000C 000D 0001 'm' 0000 0000 0000")
            .recipe.at(0);
    EXPECT_EQ(tuple(product.templateId, product.itemCatalogue, product.enhanceLevel, product.rarity, product.price,
                    product.currency, product.curItemNum, product.needItemNum, product.missionName),
              tuple(2, 5, 7, 8, 9, 10, 11, 12, "m"));
}

TEST(SecretaryLayout, ThreeFormsDifferOnlyInTheirTails) {
    // The tail is a description, two one-byte flags, isFirst in four bytes and neverHired in one.
    // Reading isFirst as a byte would leave neverHired at 0 instead of 4.
    const std::string fullForm = secretaryHead + "0001 'd' 01 02 00000003 04";
    for (const auto& full : {decodeHex<gc::GC_SECRETARY_INFO>(fullForm).secretary,
                             decodeHex<gc::GC_SECRETARY_LIST>("0001" + fullForm).secretaries.at(0)}) {
        expectSecretaryHead(*full);
        EXPECT_EQ(secretaryTail(*full), tuple("d", 1, 2, 3, 4));
    }

    // A candidate's tail has no isFirst, so neverHired follows the two flags at once and isFirst
    // keeps its default of 0.
    const auto candidate =
        decodeHex<gc::GC_SECRETARY_HIRED_LIST>("0001" + secretaryHead + "0001 'd' 01 02 04").candidates.at(0);
    expectSecretaryHead(*candidate);
    EXPECT_EQ(secretaryTail(*candidate), tuple("d", 1, 2, 0, 4));

    // The visited form leaves out the description instead: the flags follow the skill name
    // directly, and skillDesc stays empty.
    const auto visited =
        decodeHex<Lone<SecretaryData, &SecretaryData::wireVisited>>(secretaryHead + "01 02 00000003 04").record;
    expectSecretaryHead(*visited);
    EXPECT_EQ(secretaryTail(*visited), tuple("", 1, 2, 3, 4));
}

TEST(SecretaryLayout, ARoleTemplateStartsWithItsTemplateId) {
    // The full form opens with the secretary's own id and reaches the template id only after the
    // name. A role template opens with the template id, then the photo id and the name.
    const auto offer = decodeHex<gc::GC_ROLE_TEMPLATE>("0001 00000001 00000002 0003 'Ann' 0001 00000003 0002 'IT'");
    const SecretaryData& one = *offer.templates.at(0);
    EXPECT_EQ(tuple(one.templateId, one.secretaryPhotoId, one.name), tuple(1, 2, "Ann"));
    EXPECT_EQ(offer.professions.at(0).tradeName, "IT");
}

TEST(EmployeeLayout, SkillAndCompensationSwapBetweenTheListAndTheSingleForm) {
    // The company id is a Long like the employee's own, so 00000000 00000005 is one value,
    // Long(5).
    const std::string head = id + "0003 'Bob' 00000003 00000004 00000000 00000005 00000006 ";
    // The list sends skill 7 before compensation 8, and the single form sends 8 before 7. Read in
    // each form's own order, both yield the same record, so one set of expectations serves both.
    const auto listed = decodeHex<gc::GC_EMPLOYEE_LIST>("0001" + head + "00000007 00000008").employees.at(0);
    const auto single = decodeHex<gc::GC_EMPLOYEE>(head + "00000008 00000007 00000001").employee;
    for (const auto& one : {listed, single}) {
        EXPECT_EQ(tuple(one->eid, one->ename, one->eimgid, one->enature, one->ecompanyid, one->eincreaseRate,
                        one->eskill, one->efire),
                  tuple(theId, "Bob", 3, 4, Long(5), 6, 7, 8));
    }
    // The single form alone carries this last number.
    EXPECT_EQ(single->ehaddelete, 1);
}

TEST(EmployeeLayout, CandidatesStandBetweenTwoNumbers) {
    // EA60 is the refresh time, 60000, ahead of the list. The final 7 belongs to the message and
    // not to Bob, whose record ends with esite, 6.
    const auto list =
        decodeHex<gc::GC_EMPLOYEE_CAN_TRADE>("0000EA60 0001 0003 'Bob' 00000003 00000004 00000005 00000006 00000007");
    const EmployeeModel& one = *list.candidates.at(0);
    EXPECT_EQ(list.refreshTime, 60000);
    EXPECT_EQ(tuple(one.ename, one.eimgid, one.enature, one.eincreaseRate, one.esite), tuple("Bob", 3, 4, 5, 6));
}

TEST(PlayerLayout, TheProfessionComesLastAndCoolDownFlagsAreBytes) {
    // The human's numbers run from 3 to 10 in wire order, and the queues start at the count 0001.
    // In the queue, 00015F90 is 90000, and the last two flags take one byte each; read as wider
    // numbers they would run past the end.
    const auto details = decodeHex<gc::GC_HUMAN_DETAIL_INFO>(
        id +
        "0002 'Me' 00000003 00000004 00000005 00000006 00000007 00000008 00000009 0000000A"
        " 0001 00000002 00000001 0000 0001 '4' 00015F90 01 00");
    const HumanInfoData& me = *details.human;
    EXPECT_EQ(tuple(me.UUID.get(), me.name.get()), tuple(theId, "Me"));
    EXPECT_THAT((std::vector<s32>{me.photo, me.level, me.gold, me.allBond, me.honor, me.power, me.exp, me.profession}),
                testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));
    const CdQueueInfoData& queue = *details.coolDowns.at(0);
    EXPECT_EQ(tuple(queue.cdTypeInt, queue.index, queue.icon, queue.currTimeDiff, queue.opened),
              tuple(2, 1, "4", 90000, 1));
}

TEST(PlayerRecord, AnnouncesTheSameGoldAgainButNotTheSameLevel) {
    HumanInfoData me;
    std::vector<s32> heard;
    for (auto* property : {&me.gold, &me.level})
        property->changed.connect(forever, [&](s32 value) { heard.push_back(value); });
    for (int twice = 0; twice < 2; ++twice) {
        me.gold.set(500);
        me.level.set(7);
    }
    // The second round sets equal values: gold is announced regardless, so the second 500 is
    // heard, while the unchanged level of 7 stays silent.
    EXPECT_THAT(heard, testing::ElementsAre(500, 7, 500));
}

TEST(GuideLayout, OnlyThePhonesFinishedGuidesHaveADescription) {
    // The description is appended only for the newer message; given these bytes alone, the older
    // one must already be complete.
    const std::string finished = "00000005 00000006 0001 'i'";
    EXPECT_EQ(decodeHex<gc::GC_ADD_FINISHED_GUIDE>(finished).function->id, 5);
    EXPECT_EQ(decodeHex<gc::GC_GUIDE_NEW_ADD_FINISHED_GUIDE>(finished + "0001 'd'").function->desc, "d");
}

TEST(GuideLayout, ATabletStepHasSeventyFields) {
    // One highlight area or arrow group whose values are not checked. It is all zeros, but its
    // widths still matter, because what follows moves if one is wrong.
    const std::string unreadArea = " 0000 0000 0000 0000 00000000 0000 ";
    // The checked fields count from 1 to 22 and the unchecked ones are 0. A field that is missing,
    // doubled or of the wrong width therefore turns up as a wrong number in a later comparison.
    const auto step =
        decodeHex<gc::GC_SHOW_GUIDE>(
            "0001 0002 0001  00000000 0000  0001 'a' 0001 0002 0003 0000 0004  0001 'b' 0005 0006 0007 0000 0008"
            " 0000 0000 0000  0009 000A 000B 000C 000D 000E 00000000 0000" +
            unreadArea + unreadArea + unreadArea + unreadArea +
            "0000 0000 000F 0000 0000 0000 0000 0000 0000  0010 0011 0012 0013 0014 0000 00000000 0015"
            " 0000 0000 0000 00000016")
            .steps.at(0);
    EXPECT_EQ(tuple(step->guideText, step->guideTextResource, step->textPosX, step->textPosY, step->textShow),
              tuple("a", 1, 2, 3, 4));
    EXPECT_EQ(tuple(step->guideText2, step->guideText2Resource, step->text2PosX, step->text2PosY, step->text2Show),
              tuple("b", 5, 6, 7, 8));
    EXPECT_EQ(tuple(step->highlite1Shape, step->highlite1PosX, step->highlite1PosY, step->highlite1Width,
                    step->highlite1Height, step->highlite1Radius, step->arrow1Show),
              tuple(9, 10, 11, 12, 13, 14, 15));
    // autoCommit is a four-byte number at the very end, so its 22 also vouches for the total width
    // of what precedes it.
    EXPECT_EQ(tuple(step->operationalShape, step->operationalPosX, step->operationalPosY, step->operationalWidth,
                    step->operationalHeight, step->operationalBorderThickness, step->autoCommit),
              tuple(16, 17, 18, 19, 20, 21, 22));
}

TEST(RankingLayout, AnEmptyPageStillCarriesThePlayersOwnRow) {
    // The leading 0000 is the count of rows. The page numbers, the note and the player's own row
    // follow even so, and the own row ends with the value, 6.
    const auto page = decodeHex<gc::GC_FLOWERSNUMLEVEL_SORT_LIST>("0000 00000001 00000002 0001 'n' 00000003" + id +
                                                                  "0002 'Me' 00000004 0000 00000005 00000006");
    // The measure is not in the bytes; it follows from which message was decoded.
    EXPECT_EQ(page.measure, RankingPage::Measure::flowersNum);
    EXPECT_EQ(tuple(page.page, page.pageCount, page.note, page.own.index, page.own.level, page.own.value),
              tuple(1, 2, "n", 3, 4, 6));
}

TEST(ListCount, SoulAttributesThatTakeNoBytesAreOnlyCounted) {
    std::string body = "00000000 00000000 1000";
    // Each entry takes 14 bytes and claims 65535 attributes that occupy none. Building them for
    // all 4096 entries would create some 268 million objects, so the reader must keep the count as
    // a mere number.
    for (int entry = 0; entry < 0x1000; ++entry) body += "00000001 0000 0000 00000002 FFFF";
    const auto tips = decodeHex<gc::GC_PET_ML_INFO>(body).tips;
    ASSERT_EQ(tips.size(), 0x1000u);
    EXPECT_EQ(tips.back().attrCount, 0xFFFF);
}

TEST(ListCount, IsUnsignedAndReservesNothingForBytesThatAreNotThere) {
    // The bag announces FFFF items but carries one. Read as signed, the count would be -1 and the
    // bag would seem empty, without the expected exception.
    ByteArray body = hexBytes(id + "0001 0028 FFFF" + bagHead + itemTemplate);
    WireReader reader(body);
    gc::GC_BAG_UPDATE bag;
    EXPECT_THROW(bag.wire(reader), std::out_of_range);
    // The capacity grows with the items really read; reserving by the announced count would have
    // made room for 65535.
    EXPECT_LT(bag.items.capacity(), 8u);
}
