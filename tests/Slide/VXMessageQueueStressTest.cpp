/*
 * Runs the message handler under contention and checks the result afterwards, on one thread. Each
 * message carries its poster and index in its two arguments, the observer copies them out together
 * with the stamps and a batch number, and the checks replay that record once the threads have
 * joined. The record has no lock: the GL thread alone writes it while it runs, and the main thread
 * takes over after the join.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Slide/VXMessageHandler.h"

using namespace VorlexaAnimation;

namespace {

const int kPosters = 8;
const int kPerPoster = 20000;
// Handler-level codes that change nothing there, one per priority.
const int kCodes[] = {SM_ADD_EXPLICIT_ANIMATION, SM_SET_CLIP_SUBSLIDE, SM_SET_ROTATION_FROM};

struct Seen {
    int poster;
    int index;
    uint32_t priority;
    uint64_t sequence;
    int batch;
};

struct Record {
    std::vector<Seen> seen;
    int batch = 0;
    static void observe(const VXMessage& m, void* context) {
        Record* r = static_cast<Record*>(context);
        r->seen.push_back({static_cast<int>(m.mArg1), m.mArg2, m.mPriority, m.mSequence, r->batch});
    }
};

}  // namespace

// Eight application threads post while two others commit and the GL thread
// applies: every message is applied exactly once, each batch in (priority,
// sequence) order, and each poster's messages keep their order within a priority.
TEST(MessageQueueStress, EightPosters) {
    VXMessageHandler* handler = VXMessageHandler::getInstance();
    Record record;
    record.seen.reserve(kPosters * kPerPoster);
    handler->setObserver(&Record::observe, &record);

    std::atomic<int> postersDone{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPosters; ++p) {
        threads.emplace_back([p, handler, &postersDone] {
            for (int i = 0; i < kPerPoster; ++i) {
                // Since 7 leaves remainder 1 when divided by 3, the code steps by one each time:
                // poster 0 sends codes 0, 1, 2, 0 and poster 1 starts at code 1.
                VXMessage m(nullptr, kCodes[(i * 7 + p) % 3], p, i);
                handler->sendMessage(m);
            }
            postersDone.fetch_add(1);
        });
    }
    for (int s = 0; s < 2; ++s) {
        threads.emplace_back([handler, &postersDone] {
            while (postersDone.load() < kPosters) {
                handler->swapMessage();
                std::this_thread::yield();
            }
        });
    }
    std::thread gl([handler, &record, &postersDone] {
        while (postersDone.load() < kPosters) {
            handler->handleMessage();
            ++record.batch;  // only this thread touches the record
            std::this_thread::yield();
        }
    });
    for (std::thread& t : threads) t.join();
    gl.join();
    // The loops stop as soon as the last poster finishes, so messages may still be waiting. This
    // swap and apply collect them before the count is checked.
    handler->swapMessage();
    handler->handleMessage();
    handler->setObserver(nullptr, nullptr);

    ASSERT_EQ(static_cast<size_t>(kPosters * kPerPoster), record.seen.size());
    std::vector<std::vector<char>> applied(kPosters, std::vector<char>(kPerPoster, 0));
    // One slot per priority, starting at -1 so that index 0 passes the strict comparison.
    std::vector<std::vector<int>> lastIndex(kPosters, std::vector<int>(3, -1));
    for (size_t k = 0; k < record.seen.size(); ++k) {
        const Seen& s = record.seen[k];
        ASSERT_GE(s.poster, 0);
        ASSERT_LT(s.poster, kPosters);
        ASSERT_EQ(0, applied[s.poster][s.index]) << "applied twice";
        applied[s.poster][s.index] = 1;
        ASSERT_LT(lastIndex[s.poster][s.priority], s.index) << "a poster's order was broken within a priority";
        lastIndex[s.poster][s.priority] = s.index;
        // Order is compared only inside a batch, because a later batch may rightly begin with
        // priority 0 after an earlier one ended with 2.
        if (k > 0 && record.seen[k - 1].batch == s.batch) {
            const Seen& prev = record.seen[k - 1];
            ASSERT_TRUE(prev.priority < s.priority || (prev.priority == s.priority && prev.sequence < s.sequence))
                << "a batch out of order";
        }
    }
}
