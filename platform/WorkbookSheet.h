#pragma once
// The active sheet as both readers deliver it: non-empty cell texts kept by row, each row one
// array of its cells in column order, the rows one array in row order. Readers deliver cells in
// order, so a cell is appended and found again by its place; a sheet with gaps or cells out of
// order is searched instead, and a sheet with one far-away cell still costs one entry. Importer
// tests can fill one directly as an in-memory workbook.

#include "platform/Workbook.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

// Values by a whole-number key, kept in key order in one array: the place of a key is found
// directly while the keys run without gaps (as rows and columns of a sheet do), by a binary
// search otherwise.
template <typename T> class KeyedRun {
public:
    const T *find(int key) const {
        if (m_items.empty())
            return nullptr;
        const qint64 at = qint64(key) - m_items.front().first;
        if (at >= 0 && at < qint64(m_items.size()) && m_items[size_t(at)].first == key)
            return &m_items[size_t(at)].second;
        const auto it = lowerBound(key);
        return it != m_items.end() && it->first == key ? &it->second : nullptr;
    }

    // The value of `key`, made empty when new; `added` tells which.
    T &slot(int key, bool &added) {
        added = false;
        if (m_items.empty() || m_items.back().first < key) {
            added = true;
            return m_items.emplace_back(key, T()).second;
        }
        if (T *found = const_cast<T *>(find(key)))
            return *found;
        added = true;
        return m_items.emplace(lowerBound(key), key, T())->second;
    }

    bool empty() const { return m_items.empty(); }
    int lastKey() const { return m_items.empty() ? 0 : m_items.back().first; }

private:
    using Items = std::vector<std::pair<int, T>>;

    typename Items::const_iterator lowerBound(int key) const {
        return std::lower_bound(m_items.begin(), m_items.end(), key,
                                [](const auto &item, int k) { return item.first < k; });
    }
    typename Items::iterator lowerBound(int key) {
        return std::lower_bound(m_items.begin(), m_items.end(), key,
                                [](const auto &item, int k) { return item.first < k; });
    }

    Items m_items;
};

class WorkbookSheet final : public Workbook {
public:
    explicit WorkbookSheet(QString name) : m_name(std::move(name)) {}

    // Empty texts are not stored. False once the cell limit is passed.
    bool setCell(int row, int column, const QString &text);
    void setMaxCells(qint64 maxCells) { m_maxCells = maxCells; }

    QString activeSheetName() const override { return m_name; }
    int rowCount() const override { return m_rows.lastKey(); }
    int columnCount() const override { return m_columns; }
    QString cellText(int row, int column) const override;

private:
    QString m_name;
    KeyedRun<KeyedRun<QString>> m_rows;
    qint64 m_cellCount = 0;
    qint64 m_maxCells = 5'000'000;
    int m_columns = 0;
};

} // namespace platform
