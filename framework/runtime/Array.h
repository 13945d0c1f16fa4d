#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Exceptions.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

// An array of one or two dimensions whose upper bounds are inclusive: an
// array made with upper bound 9 has the elements 0 to 9.
template <class T>
class Array : public Object {
public:
    Array(int64_t upperBound1, int64_t upperBound2 = -1)
        : upperBound1_(upperBound1)
        , upperBound2_(upperBound2)
    {
        if (upperBound1 < -1 || upperBound2 < -1)
            throw OutOfBoundsException("negative array bound");
        elements_.resize(std::size_t(upperBound1 + 1) * std::size_t(upperBound2 < 0 ? 1 : upperBound2 + 1));
    }

    int Dimensions() const { return upperBound2_ < 0 ? 1 : 2; }
    int64_t Ubound(int dimension = 1) const { return dimension == 1 ? upperBound1_ : upperBound2_; }

    T& operator()(int64_t index)
    {
        CheckIndex(index, upperBound1_);
        return elements_[std::size_t(index)];
    }
    const T& operator()(int64_t index) const { return const_cast<Array&>(*this)(index); }

    T& operator()(int64_t row, int64_t column)
    {
        CheckIndex(row, upperBound1_);
        CheckIndex(column, upperBound2_);
        return elements_[std::size_t(row * (upperBound2_ + 1) + column)];
    }
    const T& operator()(int64_t row, int64_t column) const { return const_cast<Array&>(*this)(row, column); }

private:
    static void CheckIndex(int64_t index, int64_t upperBound)
    {
        if (index < 0 || index > upperBound)
            throw OutOfBoundsException("index " + std::to_string(index) + " outside 0.." + std::to_string(upperBound));
    }

    int64_t upperBound1_;
    int64_t upperBound2_;
    std::vector<T> elements_;
};

template <class T>
Ref<Array<T>> CreateArray(int64_t upperBound)
{
    return Ref<Array<T>>(new Array<T>(upperBound));
}

template <class T>
Ref<Array<T>> CreateArray(int64_t upperBound1, int64_t upperBound2)
{
    return Ref<Array<T>>(new Array<T>(upperBound1, upperBound2));
}
