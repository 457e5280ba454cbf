/*
 * Builds one half of a knockout tree as sprites and files them by heap index, so that the children
 * of k are 2k and 2k + 1. build lays the connecting lines first and then the places: names in the
 * outermost column, buttons in the three inner ones. Callers reach both through the two maps, and
 * reset returns the half to its blank state. The maps hold bare pointers, so a child must stay in
 * this sprite as long as its entry does.
 */
#include "view/contest/CEOBattlePromotionInfo.h"

#include "components/Pick.h"
#include "model/CEOBattleModel.h"
#include "shell/GameConfig.h"
#include "view/contest/CEOBattleLine.h"
#include "view/contest/CEOBattleName.h"
#include "view/contest/CEOBattleOperation.h"
#include "view/contest/WebCEOBattleAvatar.h"

namespace {

using namespace CEOBattleModel;

constexpr int columns = 4, places = 15;
constexpr std::array<int, columns> lineKinds{LAYER_TYPE_1, LAYER_TYPE_2, LAYER_TYPE_4, LAYER_TYPE_8};
// The last column holds entrants rather than pairings, so its game type is 0.
constexpr std::array<int, columns> gameTypes{GAME_TYPE_2, GAME_TYPE_4, GAME_TYPE_8, 0};

// A place stands about midway between the two that feed it. On the phone's left half column 1 has
// rows at 82 and 82 + 229 = 311, whose middle is 196.5, and column 0 stands at 196. Changing one
// column's y or step therefore means adjusting its neighbours and the lines.
const CEOBattlePromotionInfo::Look phoneLook{
    .left = {.nodes = {{{191, 196, 0}, {150, 82, 229}, {112, 26, 115}, {-2, -3, 57}}},
             .lines = {{{230, 212, 0}, {188, 98, 230}, {151, 43, 114}, {107, 15, 57}}},
             .avatar = {}},
    .right = {.nodes = {{{-154, 196, 0}, {-112, 82, 229}, {-74, 26, 115}, {2, -3, 57}}},
              .lines = {{{-173, 212, 0}, {-80, 98, 230}, {-43, 43, 114}, {3, 15, 57}}},
              .avatar = {}},
    .avatar = false};
const CEOBattlePromotionInfo::Look tabletLook{
    .left = {.nodes = {{{312, 135, 0}, {232, 59, 150}, {153, 21, 76}, {-28, 1, 38}}},
             .lines = {{{340, 146, 0}, {258, 70, 151}, {180, 32, 76}, {104, 13, 38}}},
             .avatar = {305, 112}},
    .right = {.nodes = {{{-265, 135, 0}, {-184, 59, 150}, {-105, 21, 76}, {-1, 1, 38}}},
              .lines = {{{-317, 146, 0}, {-157, 70, 151}, {-79, 32, 76}, {-3, 13, 38}}},
              .avatar = {-275, 112}},
    .avatar = true};

const CEOBattlePromotionInfo::Look& look() { return pickByTree(phoneLook, tabletLook); }

Point place(const CEOBattlePromotionInfo::Column& column, int row) { return {column.x, column.y + column.step * row}; }

}  // namespace

// The left half hangs from node 2 and the right from node 3, so their indices don't meet. Column 3
// runs from 2 << 3 = 16 to 23 on the left and from 3 << 3 = 24 to 31 on the right. Node 1, the
// parent of both roots, is in neither half's maps.
int CEOBattlePromotionInfo::heapIndex(int column, int row) const { return (isLeft_ ? 2 << column : 3 << column) + row; }

void CEOBattlePromotionInfo::build() {
    const Side& side = isLeft_ ? look().left : look().right;
    for (int slot = 1; slot <= places; ++slot) {
        // The slots number this half as a heap of its own: slot 6 is column 2, row 6 - 4 = 2.
        const int column = get2Exp(slot), row = slot - (1 << column);
        // The root's line keeps its direction on both halves. Further out, the right half flips
        // lines across, and odd rows flip them upside down so that a pair of lines meets at its
        // parent.
        const bool mirrored = column > 0;
        const double scaleX = mirrored && !isLeft_ ? -1 : 1, scaleY = mirrored && row % 2 == 1 ? -1 : 1;
        const auto line = add(make<CEOBattleLine>(lineKinds[column], LINE_COLOR_BLACK, scaleX, scaleY),
                              place(side.lines[column], row));
        const int k = heapIndex(column, row);
        lineTree_[k] = {line.get(), k / 2};
    }
    for (int slot = 1; slot <= places; ++slot) {
        const int column = get2Exp(slot), row = slot - (1 << column);
        const int k = heapIndex(column, row);
        Ref<Node> node;
        INode* contract = nullptr;
        if (column == columns - 1) {
            const auto name = make<CEOBattleName>();
            contract = name.get();
            node = name;
        } else {
            const auto operation = make<CEOBattleOperation>();
            operation->setValue(isLeft_, column);
            contract = operation.get();
            node = operation;
        }
        // The second number counts across the whole column of both halves: in column 3 the left
        // half gives 0 to 7 and the right 24 - 16 = 8 to 15.
        contract->setIdx({gameTypes[column], k - (2 << column)});
        add(node, place(side.nodes[column], row));
        opTree_[k] = {contract, k / 2};
    }
    if (look().avatar) {
        avatar_ = add(make<WebCEOBattleAvatar>(), side.avatar);
        // This is the same pair as that of the half's column 0 button, 0 on the left and 1 on the
        // right.
        avatar_->setIdx({GAME_TYPE_2, isLeft_ ? 0 : 1});
    }
}

void CEOBattlePromotionInfo::reset() {
    for (const auto& [k, line] : lineTree_) line.ui->setLineColorType(LINE_COLOR_BLACK);
    for (const auto& [k, node] : opTree_) node.ui->setData(nullptr);
    if (avatar_) avatar_->setData(nullptr);
}
