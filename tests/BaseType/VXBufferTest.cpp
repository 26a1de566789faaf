// The owned array of the meshes and loaders: a failed or oversized request
// returns false without a throw and holds nothing, the array it held is freed
// either way, and ownership moves without a copy or a second delete.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "BaseType/VXBuffer.h"
#include "Mathematics/VXVector3.h"
#include "VXAllocationCounter.h"

using namespace VorlexaAnimation;
using VorlexaTest::AllocationCounter;

namespace {

// One row for each call that can allocate, so that the failure test below puts both through the
// same checks.
struct Request {
    const char* proves;
    std::function<bool(VXBuffer<VXVector3>&)> call;
};

const Request kRequests[] = {
    {"allocate", [](VXBuffer<VXVector3>& b) { return b.allocate(16); }},
    {"allocateZeroed", [](VXBuffer<VXVector3>& b) { return b.allocateZeroed(16); }},
};

}  // namespace

TEST(Buffer, AFailedAllocationReturnsFalseHoldsNothingAndFreesTheOldArray) {
    for (const Request& request : kRequests) {
        SCOPED_TRACE(request.proves);
        VXBuffer<VXVector3> buffer;
        // Counted before the array of 8 exists, so an equal count at the end means that this array
        // was freed and that the failed request left nothing behind.
        const int64_t liveBefore = AllocationCounter::liveAllocations();
        ASSERT_TRUE(buffer.allocate(8));
        // Armed only once allocate(8) has succeeded, so that the failure falls on the request and
        // not on the setup.
        VorlexaTest::failAllocation(1);
        // Starts as true so that a request which throws also fails the check on made.
        bool made = true;
        try {
            made = request.call(buffer);
        } catch (...) {
            ADD_FAILURE() << "an exception left the buffer";
        }
        // The outcome is read and the failure disarmed before any expectation runs, because a
        // failing one allocates for its message. A true hit shows that the request reached the
        // allocator and wasn't refused earlier.
        const bool hit = VorlexaTest::allocationFailed();
        VorlexaTest::failAllocation(0);
        const int64_t liveAfter = AllocationCounter::liveAllocations();
        EXPECT_TRUE(hit);
        EXPECT_FALSE(made);
        EXPECT_EQ(nullptr, buffer.data());
        EXPECT_TRUE(buffer == nullptr);
        EXPECT_EQ(0u, buffer.size());
        EXPECT_EQ(liveBefore, liveAfter) << "the array held before stays allocated";
    }
}

TEST(Buffer, ACountBeyondTheAddressSpaceIsRefusedWithoutAsking) {
    // Each count times sizeof(VXVector3) is more than a size_t holds. The second row is the
    // smallest such count, and -12 becomes SIZE_MAX - 11.
    const struct {
        const char* proves;
        size_t count;
    } rows[] = {
        {"the largest size_t", SIZE_MAX},
        {"one element past what fits", SIZE_MAX / sizeof(VXVector3) + 1},
        {"a negative int made a size_t", static_cast<size_t>(-12)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.proves);
        VXBuffer<VXVector3> buffer;
        ASSERT_TRUE(buffer.allocate(4));
        // Starts after allocate(4), so the count covers just the two oversized requests.
        const AllocationCounter counter;
        const bool made = buffer.allocate(row.count);
        const bool zeroed = buffer.allocateZeroed(row.count);
        const uint64_t asked = counter.count();
        EXPECT_FALSE(made);
        EXPECT_FALSE(zeroed);
        EXPECT_EQ(0u, asked);
        EXPECT_EQ(nullptr, buffer.data());
        EXPECT_EQ(0u, buffer.size());
    }
}

// The meshes count on both: indices start at zero, positions at the origin, and
// an array of no elements still counts as made.
TEST(Buffer, ElementsStartAsAskedAndAnEmptyArrayIsStillMade) {
    VXBuffer<uint16_t> indices;
    // Leave garbage where the next array is likely to be placed.
    ASSERT_TRUE(indices.allocate(64));
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = 0xBEEF;
    // Freed right before a request of the same size, so the allocator can hand this block back.
    // Fresh memory is often zero already and would hide a missing clear.
    indices.reset();
    ASSERT_TRUE(indices.allocateZeroed(64));
    ASSERT_EQ(64u, indices.size());
    for (size_t i = 0; i < indices.size(); ++i) ASSERT_EQ(0, indices[i]) << "index " << i;

    VXBuffer<VXVector3> positions;
    ASSERT_TRUE(positions.allocate(5));
    for (size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(VXVector3(0, 0, 0), positions[i]) << "vertex " << i;

    // Size is 0 after a failure too, so only the non-null pointer tells an empty array from a
    // failed request.
    VXBuffer<float> none;
    EXPECT_TRUE(none.allocate(0));
    EXPECT_NE(nullptr, none.data());
    EXPECT_TRUE(none != nullptr);
    EXPECT_EQ(0u, none.size());
}

TEST(Buffer, OwnershipMovesAndEveryArrayIsFreedOnce) {
    const int64_t liveBefore = AllocationCounter::liveAllocations();
    {
        VXBuffer<float> first;
        ASSERT_TRUE(first.allocate(3));
        // This address is followed through first, second, third and adopter to show that the
        // elements are never copied.
        float* const array = first.data();

        VXBuffer<float> second(std::move(first));
        EXPECT_EQ(nullptr, first.data());
        EXPECT_EQ(0u, first.size());
        EXPECT_EQ(array, second.data());
        EXPECT_EQ(3u, second.size());

        VXBuffer<float> third;
        ASSERT_TRUE(third.allocate(7));
        // Assignment frees the array of 7 and takes over the array of 3, so one fewer stays live.
        // A copy would leave the count unchanged.
        const int64_t beforeAssign = AllocationCounter::liveAllocations();
        third = std::move(second);
        const int64_t afterAssign = AllocationCounter::liveAllocations();
        EXPECT_EQ(beforeAssign - 1, afterAssign) << "the array third held is freed";
        EXPECT_EQ(array, third.data());
        EXPECT_EQ(nullptr, second.data());

        VXBuffer<float>& alias = third;
        // An assignment that freed its own array before reading the source would lose the array
        // here.
        third = std::move(alias);
        EXPECT_EQ(array, third.data()) << "moving onto itself keeps the array";

        float* const released = third.release();
        EXPECT_EQ(array, released);
        EXPECT_EQ(nullptr, third.data());
        EXPECT_EQ(0u, third.size());

        VXBuffer<float> adopter;
        adopter.reset(released, 3);
        // Deleting the held array without comparing pointers would leave adopter with freed
        // memory, deleted again at the end of the block.
        adopter.reset(released, 3);
        EXPECT_EQ(released, adopter.data()) << "taking the array held again keeps it";
        EXPECT_EQ(3u, adopter.size());
        adopter.reset(nullptr, 9);
        EXPECT_EQ(0u, adopter.size()) << "no array has no elements";
    }
    // Checked outside the block, once the destructors of all four buffers have run, the emptied
    // ones included.
    EXPECT_EQ(liveBefore, AllocationCounter::liveAllocations()) << "nothing leaks and nothing is freed twice";
}
