#pragma once

#include "net/message/data/ForgeData.h"
#include "standin/Script.h"

/// The item bag and the chip bag: using, selling, sorting, opening cells, enhancing and forging.
class BagScript final : public Script {
public:
    using Script::Script;

    /// Into the first free cell of the item bag, telling the client. False when the bag is full.
    bool put(CommonItem* item);
    /// Takes some of a stack, telling the client.
    void take(CommonItem* item, int count = 1);
    Ref<CommonItem> at(int bagId, int cell) const;
    /// The first free cell of the item bag.
    std::optional<s16> freeCell() const;

    /// Of both bags. A script that adds worn equipment (bag 3) here lets the player enhance it.
    std::vector<Ref<CommonItem>> items;

private:
    void build() override;
    void enter();
    Ref<CommonItem> create(int templateId, int count = 1);
    Ref<CommonItem> withUuid(const std::string& uuid) const;
    Ref<CommonItem> withTemplate(int templateId) const;
    void pushBag(s16 bagId);
    void pushItem(CommonItem* item);
    /// False, with a word to the player, when there is too little.
    bool pay(SamplePlayer::Number money, int price);
    void tell(const std::string& english, const std::string& chinese);

    void use(Request& request);
    void sell(Request& request);
    void tidy(Request& request);
    void openCells(s16 bagId, s16 lastCell);
    void openEnhancing();
    void pushTerms(const CommonItem& equipment);
    void enhance(const std::string& uuid, int mode);
    std::vector<SynthesisInfo> recipeOf(const CommonItem& blueprint);
    void forge(const std::string& uuid, bool forDiamonds);

    std::map<s16, s16> capacity_;
    int itemsMade_ = 0;
};
