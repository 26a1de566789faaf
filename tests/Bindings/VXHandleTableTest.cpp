#include <android/log.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Bindings/VXHandleTable.h"
#include "VXLogCapture.h"

using VorlexaAnimation::VXHandleTable;
using VorlexaTest::LogCapture;

namespace {

struct Base {
    virtual ~Base() {}
    int tag = 1;
};
struct Other {
    int tag = 2;
};
// A second base puts Derived's Base part at an offset: read through the wrong type
// its address would be misread.
struct Derived : Other, Base {};

}  // namespace

TEST(HandleTable, ObjectsComeBackAsTheyWentIn) {
    VXHandleTable table;
    Base slide;
    Other image;
    const int32_t slideId = table.add(&slide, VXHandleTable::SLIDE);
    const int32_t imageId = table.add(&image, VXHandleTable::IMAGE);
    EXPECT_GT(slideId, 0);
    EXPECT_GT(imageId, 0);
    EXPECT_NE(slideId, imageId);
    EXPECT_EQ(&slide, table.get<Base>(slideId, VXHandleTable::SLIDE, "test"));
    // The kinds argument is a mask: an entry matches when its own kind is among the bits asked
    // for, so IMAGE passes under IMAGE | SLIDE.
    EXPECT_EQ(&image, table.get<Other>(imageId, VXHandleTable::IMAGE | VXHandleTable::SLIDE, "test"));
    EXPECT_EQ(2u, table.size());
}

TEST(HandleTable, IdsAreNeverReused) {
    VXHandleTable table;
    Base object;
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        // The same object goes in each round, so the id belongs to the entry and not to the
        // address.
        const int32_t id = table.add(&object, VXHandleTable::SLIDE);
        ASSERT_GT(id, 0);
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " given twice";
        if (i % 2 == 0) {
            // Every second entry is removed, which would tempt a table to fill freed slots again.
            // Ids stay unique all the same, and 1000 adds less 500 removals leave 500 entries.
            EXPECT_EQ(&object, table.remove<Base>(id, VXHandleTable::SLIDE, "test"));
        }
    }
    EXPECT_EQ(500u, table.size());
}

TEST(HandleTable, RemovedIdIsRefusedWithAnError) {
    VXHandleTable table;
    Base object;
    const int32_t id = table.add(&object, VXHandleTable::ANIMATION_SET);
    // Retiring returns the object as a removal does and ends the id for later lookups and
    // removals.
    EXPECT_EQ(&object, table.retire<Base>(id, VXHandleTable::ANY_ANIMATION, "finish"));
    LogCapture log;
    // The last argument is the caller's name, which opens the error line; that is how the two
    // refusals are told apart below.
    EXPECT_EQ(nullptr, table.get<Base>(id, VXHandleTable::ANY_ANIMATION, "nativeStartAnimation"));
    EXPECT_EQ(nullptr, table.remove<Base>(id, VXHandleTable::ANY_ANIMATION, "nativeDeleteAnimation"));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "nativeStartAnimation : unknown or released handle " +
                                                   std::to_string(id)));
    EXPECT_EQ(1u, log.count(ANDROID_LOG_ERROR, "nativeDeleteAnimation : unknown or released handle " +
                                                   std::to_string(id)));
}

TEST(HandleTable, RefusedIds) {
    VXHandleTable table;
    Base object;
    const int32_t live = table.add(&object, VXHandleTable::ANIMATION_KEYFRAME);
    const std::string liveId = std::to_string(live);
    struct Case {
        const char* what;
        int32_t id;
        uint32_t kinds;
        std::string line;
    } cases[] = {
        {"0 is none", 0, VXHandleTable::ANY_ANIMATION, "caller : unknown or released handle 0"},
        {"-1 is failure", -1, VXHandleTable::ANY_ANIMATION, "caller : unknown or released handle -1"},
        {"never given out", live + 100, VXHandleTable::ANY_ANIMATION,
         "caller : unknown or released handle " + std::to_string(live + 100)},
        {"another kind", live, VXHandleTable::SLIDE | VXHandleTable::IMAGE,
         "caller : handle " + liveId + " is of kind 0x20, not of the kinds 0x3 asked for"},
        {"another animation kind", live, VXHandleTable::ANIMATION_SPRITE,
         "caller : handle " + liveId + " is of kind 0x20, not of the kinds 0x40 asked for"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(nullptr, table.get<Base>(c.id, c.kinds, "caller")) << c.what;
        EXPECT_EQ(nullptr, table.remove<Base>(c.id, c.kinds, "caller")) << c.what;
        // Lookup and removal pass the same caller name and so log the same line, hence two per
        // case. The capture is new for each case and counts nothing from the one before.
        EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, c.line)) << c.what;
    }
    // Refused removals leave the live entry in place.
    EXPECT_EQ(&object, table.get<Base>(live, VXHandleTable::ANY_ANIMATION, "caller"));
}

TEST(HandleTable, AnotherStaticTypeIsRefused) {
    VXHandleTable table;
    Derived object;
    const int32_t id = table.add(&object, VXHandleTable::ANIMATION_PLAIN);
    LogCapture log;
    // A Derived is a Base, yet the request fails: the type must be the one used at add, not merely
    // a related one. The kind mask fits here, so the type alone causes the refusal.
    EXPECT_EQ(nullptr, table.get<Base>(id, VXHandleTable::ANY_ANIMATION, "caller"));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "caller : handle " + std::to_string(id) + " was entered as another type"));
    Derived* back = table.get<Derived>(id, VXHandleTable::ANY_ANIMATION, "caller");
    EXPECT_EQ(&object, back);
}

TEST(HandleTable, AddRefusesNullAndBadKinds) {
    VXHandleTable table;
    Base object;
    LogCapture log;
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(-1, table.add<Base>(nullptr, VXHandleTable::SLIDE));
    EXPECT_EQ(-1, table.add(&object, static_cast<VXHandleTable::Kind>(0)));
    // A kind must be a single bit. Zero would match no mask, and two bits at once would match
    // requests for either kind.
    EXPECT_EQ(-1, table.add(&object, static_cast<VXHandleTable::Kind>(VXHandleTable::SLIDE | VXHandleTable::IMAGE)));
    EXPECT_EQ(3u, log.count(ANDROID_LOG_ERROR, "VXHandleTable::add : refused object"));
    EXPECT_EQ(0u, table.size());
}

TEST(HandleTable, IdsStopAtInt32MaxInsteadOfWrapping) {
    // The constructor argument is the first id given, which brings the end of the range within two
    // adds.
    VXHandleTable table(INT32_MAX - 1);
    Base object;
    EXPECT_EQ(INT32_MAX - 1, table.add(&object, VXHandleTable::SLIDE));
    EXPECT_EQ(INT32_MAX, table.add(&object, VXHandleTable::SLIDE));
    LogCapture log;
    EXPECT_EQ(-1, table.add(&object, VXHandleTable::SLIDE));
    // A second refusal shows that the exhausted state lasts; a counter that moved on after the
    // first would wrap into negative ids.
    EXPECT_EQ(-1, table.add(&object, VXHandleTable::SLIDE));
    EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "no handle ids left"));
    EXPECT_EQ(&object, table.get<Base>(INT32_MAX, VXHandleTable::SLIDE, "caller"));
}

TEST(HandleTable, GetInstanceIsOneTableStartingAtOne) {
    VXHandleTable* table = VXHandleTable::getInstance();
    EXPECT_EQ(table, VXHandleTable::getInstance());
    Base object;
    // Id 1 can be expected only while nothing has been added to the shared table earlier in this
    // process.
    EXPECT_EQ(1, table->add(&object, VXHandleTable::SCENE_NODE));
    EXPECT_EQ(&object, table->remove<Base>(1, VXHandleTable::SCENE_NODE, "caller"));
}

namespace {

// What discard does with the objects of these tests: it counts them.
std::atomic<int> gDisposed{0};
void countDisposal(Base*) { gDisposed.fetch_add(1); }

}  // namespace

// A discarded id is refused at once, but its object goes only when the last Ref
// to it does, whichever Ref that is.
TEST(HandleTable, ADiscardedObjectGoesWithItsLastRef) {
    struct Case {
        const char* name;
        int refs;  // held when the id is discarded
    };
    const Case cases[] = {{"unheld_goes_at_once", 0}, {"one_ref", 1}, {"two_refs", 2}};
    for (const Case& c : cases) {
        VXHandleTable table;
        Base object;
        const int32_t id = table.add(&object, VXHandleTable::SLIDE);
        std::vector<VXHandleTable::Ref<Base>> refs;
        for (int i = 0; i < c.refs; ++i) refs.push_back(table.hold<Base>(id, VXHandleTable::SLIDE, "test"));
        gDisposed.store(0);
        EXPECT_TRUE((table.discard<Base, &countDisposal>(id, VXHandleTable::SLIDE, "test"))) << c.name;
        EXPECT_EQ(0u, table.size()) << c.name;
        LogCapture log;
        EXPECT_EQ(nullptr, table.hold<Base>(id, VXHandleTable::SLIDE, "caller")) << c.name;
        EXPECT_FALSE((table.discard<Base, &countDisposal>(id, VXHandleTable::SLIDE, "caller"))) << c.name;
        EXPECT_EQ(2u, log.count(ANDROID_LOG_ERROR, "caller : unknown or released handle " + std::to_string(id)))
            << c.name;
        for (VXHandleTable::Ref<Base>& ref : refs) {
            EXPECT_EQ(0, gDisposed.load()) << c.name << ": still held";
            EXPECT_EQ(&object, ref.get()) << c.name;
            ref.reset();
        }
        EXPECT_EQ(1, gDisposed.load()) << c.name;
    }
}

// A new object entered held stays alive until its maker lets go, even when its
// id is discarded meanwhile.
TEST(HandleTable, AnObjectAddedHeldOutlivesAnEarlyDiscard) {
    VXHandleTable table;
    Base object;
    VXHandleTable::Ref<Base> made = table.addHeld(&object, VXHandleTable::SLIDE);
    ASSERT_GT(made.id(), 0);
    gDisposed.store(0);
    EXPECT_TRUE((table.discard<Base, &countDisposal>(made.id(), VXHandleTable::SLIDE, "test")));
    EXPECT_EQ(0, gDisposed.load());
    made.reset();
    EXPECT_EQ(1, gDisposed.load());
    EXPECT_EQ(VXHandleTable::FAILED_HANDLE, made.id());
}

// remove hands the object over only once no other thread holds it.
TEST(HandleTable, RemoveWaitsForTheRefsOtherThreadsHold) {
    VXHandleTable table;
    Base object;
    const int32_t id = table.add(&object, VXHandleTable::ANIMATION_SET);
    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};
    std::thread user([&] {
        VXHandleTable::Ref<Base> ref = table.hold<Base>(id, VXHandleTable::ANIMATION_SET, "user");
        held.store(true);
        while (!letGo.load()) std::this_thread::yield();
    });
    while (!held.load()) std::this_thread::yield();
    std::atomic<Base*> removed{nullptr};
    std::thread remover([&] { removed.store(table.remove<Base>(id, VXHandleTable::ANIMATION_SET, "remover")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(nullptr, removed.load()) << "handed over while another thread holds it";
    EXPECT_EQ(0u, table.size()) << "refused to everyone else meanwhile";
    letGo.store(true);
    user.join();
    remover.join();
    EXPECT_EQ(&object, removed.load());
}

// A hold kept beyond one call belongs to its thread: only that thread takes it
// back, also after the id was discarded, and the object goes then.
TEST(HandleTable, AKeptHoldIsTakenBackOnlyByItsThread) {
    VXHandleTable table;
    Base object;
    const int32_t id = table.add(&object, VXHandleTable::IMAGE);
    table.hold<Base>(id, VXHandleTable::IMAGE, "lock").keep();
    gDisposed.store(0);
    std::thread([&] {
        EXPECT_TRUE((table.discard<Base, &countDisposal>(id, VXHandleTable::IMAGE, "delete")));
        LogCapture log;
        EXPECT_EQ(nullptr, table.reclaim<Base>(id, VXHandleTable::IMAGE, "unlock"));
        EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "unlock : unknown or released handle"));
    }).join();
    EXPECT_EQ(0, gDisposed.load()) << "kept";
    {
        VXHandleTable::Ref<Base> back = table.reclaim<Base>(id, VXHandleTable::IMAGE, "unlock");
        EXPECT_EQ(&object, back.get());
        EXPECT_EQ(0, gDisposed.load());
    }
    EXPECT_EQ(1, gDisposed.load());
    LogCapture log;
    EXPECT_EQ(nullptr, table.reclaim<Base>(id, VXHandleTable::IMAGE, "unlock"));
    EXPECT_TRUE(log.contains(ANDROID_LOG_ERROR, "unlock : unknown or released handle"));
}

// Eight threads add, look up and remove their own objects while reading the others'
// ids, which may be live or already gone.
TEST(HandleTableStress, ConcurrentUse) {
    VXHandleTable* table = VXHandleTable::getInstance();
    const int threads = 8;
    const int rounds = 4000;
    // Sized once and not grown afterwards, so the addresses the threads take stay valid.
    std::vector<Base> objects(threads);
    // The slots start at 0, an id that is not given out, so reading a thread that has not stored
    // yet gives null.
    std::vector<std::atomic<int32_t>> lastIds(threads);
    // Each worker appends only to its own inner vector, so no lock is needed; the main thread
    // reads them after the joins.
    std::vector<std::vector<int32_t>> given(threads);
    std::atomic<int> failures{0};
    LogCapture log;

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            Base* mine = &objects[t];
            for (int i = 0; i < rounds; ++i) {
                const int32_t id = table->add(mine, VXHandleTable::SLIDE);
                given[t].push_back(id);
                lastIds[t].store(id);
                if (table->get<Base>(id, VXHandleTable::SLIDE, "stress") != mine) ++failures;
                // Another thread's object comes back as itself or not at all.
                const int other = (t + 1 + i) % threads;
                // With 8 threads, thread 0 looks at slot 1 in round 0 and at its own slot in round
                // 7. The id may be removed between the load and the lookup, so null is no failure.
                Base* seen = table->get<Base>(lastIds[other].load(), VXHandleTable::SLIDE, "stress");
                if (seen != nullptr && seen != &objects[other]) ++failures;
                if (table->remove<Base>(id, VXHandleTable::SLIDE, "stress") != mine) ++failures;
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(0, failures.load());
    // Every add was paired with a removal, here and in the earlier test on the shared table.
    EXPECT_EQ(0u, table->size());
    std::set<int32_t> unique;
    for (const std::vector<int32_t>& ids : given) unique.insert(ids.begin(), ids.end());
    // 8 threads of 4000 rounds give 32000 ids; a smaller set would mean that two adds got the same
    // one.
    EXPECT_EQ(static_cast<size_t>(threads) * rounds, unique.size());
    EXPECT_EQ(0u, unique.count(0));
    EXPECT_EQ(0u, unique.count(-1));
    // Lookups of ids already gone log "stress : unknown or released handle" and are expected. The
    // text counted here opens only the refusals over kind or type, which no thread should cause.
    EXPECT_EQ(0u, log.count(ANDROID_LOG_ERROR, "stress : handle"));
}

TEST(HandleTable, AnObjectFindsItsLiveIdOfTheKindAndTypeAskedFor) {
    VXHandleTable table;
    Base first;
    Base second;
    Other other;
    const int32_t slideId = table.add(&first, VXHandleTable::SLIDE);
    const int32_t imageId = table.add(&first, VXHandleTable::IMAGE);
    const int32_t secondId = table.add(&second, VXHandleTable::SLIDE);
    table.add(&other, VXHandleTable::SLIDE);
    struct Row {
        const char* proves;
        const Base* object;
        uint32_t kinds;
        int32_t id;
    } rows[] = {
        {"its id of that kind", &first, VXHandleTable::SLIDE, slideId},
        {"the same object under another kind", &first, VXHandleTable::IMAGE, imageId},
        {"another object", &second, VXHandleTable::SLIDE, secondId},
        {"a kind it was not entered with", &second, VXHandleTable::IMAGE, VXHandleTable::NO_HANDLE},
        {"null", nullptr, VXHandleTable::SLIDE, VXHandleTable::NO_HANDLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(row.id, table.idOf<Base>(row.object, row.kinds));
    }
    EXPECT_EQ(VXHandleTable::NO_HANDLE, table.idOf<Other>(&other, VXHandleTable::IMAGE));
    EXPECT_EQ(VXHandleTable::NO_HANDLE, table.idOf<Base>(reinterpret_cast<Base*>(&other), VXHandleTable::SLIDE))
        << "entered as another type";

    // Taken out by object, by id or by discard, an id is found no more; the object's other id still is.
    EXPECT_EQ(slideId, table.removeObject<Base>(&first, VXHandleTable::SLIDE));
    EXPECT_EQ(VXHandleTable::NO_HANDLE, table.idOf<Base>(&first, VXHandleTable::SLIDE));
    EXPECT_EQ(imageId, table.idOf<Base>(&first, VXHandleTable::IMAGE | VXHandleTable::SLIDE));
    EXPECT_EQ(&first, table.remove<Base>(imageId, VXHandleTable::IMAGE, "test"));
    EXPECT_EQ(VXHandleTable::NO_HANDLE, table.idOf<Base>(&first, VXHandleTable::IMAGE));
    EXPECT_EQ(VXHandleTable::NO_HANDLE, table.removeObject<Base>(&first, VXHandleTable::IMAGE));
    EXPECT_EQ(&second, table.withdraw<Base>(secondId, VXHandleTable::SLIDE, "test"));
    EXPECT_EQ(VXHandleTable::NO_HANDLE, table.idOf<Base>(&second, VXHandleTable::SLIDE));
    table.awaitRelease(secondId);
}
