/*
 * Checks the reference counting of VXSharedPtr through Counted, whose destructor adds to a static
 * counter. Each test compares getCount with the number of handles that should share the object,
 * and the counter with the number of objects that should be gone by then. The fixture resets the
 * counter first, because it outlives the single test.
 */
#include <gtest/gtest.h>

#include "BaseType/VXSharedPtr.h"

using VorlexaAnimation::VXSharedPtr;

namespace {

// Counts its deletions, so a double delete or a leak shows as a wrong count.
struct Counted {
    static int deleted;
    int value = 7;
    ~Counted() { ++deleted; }
};
int Counted::deleted = 0;

class SharedPtr : public ::testing::Test {
protected:
    void SetUp() override { Counted::deleted = 0; }
};

}  // namespace

// The count goes 1, 2 with q, 3 with r, and back to 1 when both leave the inner scope. Only the
// end of p, the last handle, deletes the object.
TEST_F(SharedPtr, CopiesShareOneCountAndTheLastDeletesOnce) {
    {
        VXSharedPtr<Counted> p(new Counted);
        EXPECT_EQ(1, p.getCount());
        {
            VXSharedPtr<Counted> q;
            q = p;
            EXPECT_EQ(2, p.getCount());
            EXPECT_EQ(2, q.getCount());
            VXSharedPtr<Counted> r(q);
            EXPECT_EQ(3, p.getCount());
            EXPECT_EQ(p.getPtr(), r.getPtr());
        }
        EXPECT_EQ(1, p.getCount());
        EXPECT_EQ(0, Counted::deleted);
        EXPECT_EQ(7, p->value);
    }
    EXPECT_EQ(1, Counted::deleted);
}

TEST_F(SharedPtr, ReassignmentReleasesThePreviousPointee) {
    VXSharedPtr<Counted> p(new Counted);
    VXSharedPtr<Counted> keep(p);
    // Assigning a raw pointer starts a new count of 1 for the new object. The first object lives
    // on through keep until keep is reassigned too, which is the first deletion; the second object
    // goes when both handles have been set to null.
    p = new Counted;
    EXPECT_EQ(0, Counted::deleted);
    EXPECT_EQ(1, keep.getCount());
    EXPECT_EQ(1, p.getCount());
    keep = p;
    EXPECT_EQ(1, Counted::deleted);
    EXPECT_EQ(2, p.getCount());
    p = nullptr;
    keep = nullptr;
    EXPECT_EQ(2, Counted::deleted);
    EXPECT_EQ(nullptr, keep.getPtr());
}

TEST_F(SharedPtr, SelfAssignmentKeepsCountAndPointee) {
    VXSharedPtr<Counted> p(new Counted);
    VXSharedPtr<Counted> q(p);
    // A second name for p itself, so the assignment below has the same handle on both sides.
    VXSharedPtr<Counted>& alias = p;
    p = alias;
    EXPECT_EQ(2, p.getCount());
    // The raw pointer the handle already owns: a second control block would delete it twice.
    p = p.getPtr();
    EXPECT_EQ(2, p.getCount());
    EXPECT_EQ(q.getPtr(), p.getPtr());
    EXPECT_EQ(0, Counted::deleted);
    // Letting both handles go must delete exactly once; a count spoilt by either self-assignment
    // would show here as 0 or 2 deletions.
    q = nullptr;
    p = nullptr;
    EXPECT_EQ(1, Counted::deleted);
}

// An empty handle reports a count of 0, not 1, and copying it does not start a count.
TEST_F(SharedPtr, EmptyHandles) {
    VXSharedPtr<Counted> none;
    VXSharedPtr<Counted> fromNull(nullptr);
    for (const VXSharedPtr<Counted>* empty : {&none, &fromNull}) {
        EXPECT_EQ(nullptr, empty->getPtr());
        // Goes through the handle's conversion to a raw pointer, which must agree with getPtr.
        EXPECT_EQ(nullptr, static_cast<Counted*>(*empty));
        EXPECT_EQ(0, empty->getCount());
    }
    VXSharedPtr<Counted> copy(none);
    EXPECT_EQ(0, copy.getCount());
    EXPECT_EQ(0, Counted::deleted);
}

TEST_F(SharedPtr, EqualityComparesPointees) {
    VXSharedPtr<Counted> a(new Counted);
    VXSharedPtr<Counted> sameAsA(a);
    VXSharedPtr<Counted> b(new Counted);
    VXSharedPtr<Counted> empty;
    VXSharedPtr<Counted> otherEmpty;
    struct Case {
        const char* what;
        // References, so the table adds no handles of its own, and the row with a handle and
        // itself really compares one object with itself.
        const VXSharedPtr<Counted>& left;
        const VXSharedPtr<Counted>& right;
        bool equal;
    } cases[] = {
        {"two handles to one pointee", a, sameAsA, true},
        {"a handle and itself", a, a, true},
        {"two different pointees", a, b, false},
        {"full and empty", a, empty, false},
        {"empty and full", empty, b, false},
        {"two empty handles", empty, otherEmpty, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.equal, c.left == c.right) << c.what;
    }
}

TEST_F(SharedPtr, ArrowOnAnEmptyHandleStopsTheProgram) {
    // The threadsafe style runs the test program again for the child process instead of only
    // forking, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    VXSharedPtr<Counted> empty;
    // The statement runs in a child process, so this test survives its end. The pattern wants the
    // header, the operator and the failed condition in this order, so a plain crash on the null
    // pointer would not pass.
    EXPECT_DEATH((void)empty->value, "BaseType/VXSharedPtr.*operator->.*getPtr\\(\\) != NULL");
}
