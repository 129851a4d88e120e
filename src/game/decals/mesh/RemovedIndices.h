#pragma once

#include <vector>

namespace Ovyn::DecalProjection {

/// The new index of each vertex, for a removal in progress.
class RemovedIndices {
public:
    /// In ascending order.
    void AddRemovedIndex(int index) {
        while (Count() < index) m_RemovedIndices.push_back(++m_GreatestUnremovedValue);
        m_RemovedIndices.push_back(-1);
    }

    bool IsRemovedIndex(int index) const { return index < Count() && m_RemovedIndices[index] < 0; }

    /// Negative for one that is removed.
    int AdjustedIndex(int index) const {
        return index < Count() ? m_RemovedIndices[index] : index + m_GreatestUnremovedValue - Count() + 1;
    }

    /// The table reaches as far as the last removed index.
    int Count() const { return static_cast<int>(m_RemovedIndices.size()); }

    void Clear() {
        m_RemovedIndices.clear();
        m_GreatestUnremovedValue = -1;
    }

private:
    std::vector<int> m_RemovedIndices;
    int m_GreatestUnremovedValue = -1;
};

}  // namespace Ovyn::DecalProjection
