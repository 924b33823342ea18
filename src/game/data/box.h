// One possible content of a gift box: a reward and its relative chance.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/data_list.h"
#include "game/data/i_base_data.h"

namespace Morvane::Data {

class Box : public IBaseData {
public:
    int Index() const override { return index_; }
    const std::string& Id() const override { return id_; }
    // The Index of a row of the reward table.
    int Reward() const { return reward_; }
    // Relative chance among the contents still possible.
    int Weight() const { return weight_; }

    void SetIndex(int value) { index_ = value; }
    void SetId(std::string value) { id_ = std::move(value); }
    void SetReward(int value) { reward_ = value; }
    void SetWeight(int value) { weight_ = value; }

    static std::vector<detail::RowField> Fields() {
        return {detail::IntField("Index", &Box::index_), detail::TextField("Id", &Box::id_),
                detail::IntField("Reward", &Box::reward_), detail::IntField("Weight", &Box::weight_)};
    }

private:
    int index_ = 0;
    std::string id_;
    int reward_ = 0;
    int weight_ = 0;
};

}  // namespace Morvane::Data
