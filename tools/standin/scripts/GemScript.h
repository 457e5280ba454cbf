#pragma once

#include "standin/Script.h"

/// The gem bag, the gems in the secretaries' watches, their reset, the exchange and the daily stones.
class GemScript final : public Script {
public:
    using Script::Script;

    void offerDailyStones();

private:
    struct Line {
        int key, value;
        bool locked = false;
    };
    struct Gem {
        int kind;
        std::vector<Line> lines;
    };
    using Place = std::optional<Gem>;
    using Watch = std::array<Place, 6>;

    void build() override;
    void answerInlays();
    void answerResets();
    void answerShop();

    static Gem newGem(int kind, int lines);
    std::string nameOf(int kind) const;
    Watch& watchOf(Long secretaryId);
    Place& placeOf(int bagId, int cell, Long secretaryId);
    /// Into the first free one of the places, or tells the player that there is none.
    bool store(Place& gem, std::span<Place> places);
    bool pay(SamplePlayer::Number currency, int price);
    void reroll(Gem& gem);

    void enter();
    void pushBag();
    void pushWatch(Long secretaryId);
    void pushReset(const Gem& gem);
    void pushOffers();

    /// The bag is the first role's: another role of the account has never had a gem, and gets no gem bag.
    std::array<Place, 16> bag_;
    Long owner_;
    std::map<Long, Watch> watches_;
    int freeResets_ = 2, rolls_ = 0;
    bool dailyStonesTaken_ = false;
};
