/*
 * Provides the closeness checks, the value of pi and the case naming shared by the math and
 * deformation tests. Each near overload passes its records as float pointers to one template,
 * which compares element by element and stops at the first that is too far off.
 */
#ifndef VORLEXA_TESTS_MATHEMATICS_MATHEXPECT_H
#define VORLEXA_TESTS_MATHEMATICS_MATHEXPECT_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Mathematics/VXMatrix.h"
#include "Mathematics/VXQuaternion.h"
#include "Mathematics/VXVector4.h"

namespace VorlexaTest {

// Element-wise closeness of any of the float records, with the printed
// values on failure.
template <int N>
::testing::AssertionResult floatsNear(const float* actual, const float* expected, float tolerance) {
    for (int i = 0; i < N; ++i) {
        // Written as a negated <= so that a NaN fails; a plain > would be false for NaN and let it
        // pass.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            failure << "element " << i << " is " << actual[i] << ", expected " << expected[i] << "; actual (";
            for (int j = 0; j < N; ++j) {
                failure << (j ? ", " : "") << actual[j];
            }
            return failure << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Needs the record to convert to a const float pointer with N readable elements. A tolerance of 0
// asks for equality, though 0 and -0 still match.
inline ::testing::AssertionResult near(const VorlexaAnimation::VXVector2& a, const VorlexaAnimation::VXVector2& b,
                                       float tol = 1e-5f) {
    return floatsNear<2>(a, b, tol);
}
inline ::testing::AssertionResult near(const VorlexaAnimation::VXVector3& a, const VorlexaAnimation::VXVector3& b,
                                       float tol = 1e-5f) {
    return floatsNear<3>(a, b, tol);
}
inline ::testing::AssertionResult near(const VorlexaAnimation::VXVector4& a, const VorlexaAnimation::VXVector4& b,
                                       float tol = 1e-5f) {
    return floatsNear<4>(a, b, tol);
}
// Compares components, not rotations: q and -q turn vectors alike but do not count as near.
inline ::testing::AssertionResult near(const VorlexaAnimation::VXQuaternion& a,
                                       const VorlexaAnimation::VXQuaternion& b, float tol = 1e-5f) {
    return floatsNear<4>(a, b, tol);
}
inline ::testing::AssertionResult near(const VorlexaAnimation::VXMatrix& a, const VorlexaAnimation::VXMatrix& b,
                                       float tol = 1e-5f) {
    return floatsNear<16>(a, b, tol);
}

const float kPi = 3.14159265358979f;

// Names parameterised cases after the row's `name`, so each row reads as what it proves.
struct CaseName {
    // The framework calls this once per row. Names must be unique within a suite and use only
    // letters, digits and underscores.
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace VorlexaTest

#endif
