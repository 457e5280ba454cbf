/*
 * Measures how long message bodies of a chosen size take to decode, and how that time grows with
 * the size. Each benchmark makes one sample element, bodyOfSize repeats it until the body is
 * nearly as large as asked, and decode reads that same body again in each round. The body is built
 * before the timed loop, so its encoding does not count.
 */
#include <benchmark/benchmark.h>

#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/RelationGCMessage.h"

namespace {

constexpr s64 largestBody = 65531;

/// The body with as many copies of the element in the message's list as fit the size.
template <class Message, class Element>
ByteArray bodyOfSize(s64 size, std::vector<Element> Message::*list, const Element& element) {
    Message message;
    const std::size_t emptySize = encodeBody(message).size();
    (message.*list).push_back(element);
    // What one element adds is taken as the size of each. With an empty body of 10 bytes, an
    // element of 100 and a size of 1024, (1024 - 10) / 100 gives 10 elements. The subtraction is
    // unsigned, so the size must not be below that of the empty body.
    const std::size_t elementSize = encodeBody(message).size() - emptySize;
    (message.*list).resize((std::size_t(size) - emptySize) / elementSize, element);
    return encodeBody(message);
}

/// Times decoding together with destroying what was decoded.
template <class Message>
void decode(benchmark::State& state, ByteArray body) {
    for (auto _ : state) {
        // Each round has to read from the start, as the one before it moved the position.
        body.setPosition(0);
        benchmark::DoNotOptimize(decodeBody<Message>(body));
        Object::collect();
    }
    state.SetComplexityN(s64(body.size()));
    state.SetBytesProcessed(s64(state.iterations() * body.size()));
}

void decodeBag(benchmark::State& state, const Ref<CommonItem>& item) {
    decode<gc::GC_BAG_UPDATE>(state, bodyOfSize(state.range(), &gc::GC_BAG_UPDATE::items, item));
}

void decodeEquipment(benchmark::State& state) {
    const auto item = make<CommonItem>();
    item->uuid = "288230376151711744";
    item->name = "Chairman's fountain pen";
    item->desc = "Signs the contracts that nobody else dares to.";
    item->icon = "10231";
    item->baseAttrs = {{401, "+120"}, {402, "+45"}};
    item->addonAttrs = {{403, "18:3"}};
    item->specAttrs = {{AttrDescSpecData::starsKey, "3"}};
    decodeBag(state, item);
}

/// The most items that a frame can hold.
void decodeBlankItems(benchmark::State& state) { decodeBag(state, make<CommonItem>()); }

void decodeFriends(benchmark::State& state) {
    const auto relation = make<RelationInfoData>();
    relation->charName = "Amber Holdings";
    relation->guildName = "Harbour Traders";
    decode<gc::GC_RELATION_LIST>(state, bodyOfSize(state.range(), &gc::GC_RELATION_LIST::relations, relation));
}

void upToAFullFrame(benchmark::internal::Benchmark* bench) {
    bench->RangeMultiplier(4)->Range(1024, largestBody)->Complexity()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(decodeEquipment)->Apply(upToAFullFrame);
BENCHMARK(decodeFriends)->Apply(upToAFullFrame);
BENCHMARK(decodeBlankItems)->Arg(largestBody)->Unit(benchmark::kMicrosecond);

}  // namespace
