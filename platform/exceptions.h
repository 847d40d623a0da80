#pragma once

#include <stdexcept>

/// The platform's failures, raised as exceptions and shown by the application's
/// standard exception report.
class EOutOfResources : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EComponentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
