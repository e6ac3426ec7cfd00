#pragma once
// The object of the pool and sweep tests: each knows its id, and the class counts how many are
// alive (made and not yet deleted); IdsGet lists the ids of a table of them in its order.

#include <vector>

namespace Velmora
{
namespace TestSupport
{
struct Counted
{
    explicit Counted(int i) : id(i) { alive++; }
    ~Counted() { alive--; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int id;
    static inline int alive = 0;
};

inline std::vector<int> IdsGet(const std::vector<Counted*>& objects)
{
    std::vector<int> ids;
    for (const Counted* object : objects)
    {
        ids.push_back(object->id);
    }
    return ids;
}
} // namespace TestSupport
} // namespace Velmora
