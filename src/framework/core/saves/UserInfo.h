/*
 * Gives the rest of the app access to the user's record without owning it: getters read the save
 * data in place, and setters change it and then run the save callback. Age changes are also
 * announced through an event, whereas the text fields change silently.
 */
#pragma once

#include "engine/core/Service.h"
#include "framework/core/saves/SavesData.h"

namespace wisp {

class IUwgCompliance;

/// The user's part of the save file. Every setter saves.
class UserInfo : public Service {
public:
    /// After the age has been saved.
    Event<> OnAgeUpdate;

    // The record is held by reference and must outlive this object.
    UserInfo(UserInfoData& data, Callback<> save) : _data(data), _save(std::move(save)) {}

    void Describe(Fields& fields) override;

    /// 0 until one is entered.
    int Age() const { return _data.age.value_or(0); }
    void SetAge(int age);
    // Can be true while Age() is still 0, when AlwaysUnderage is set.
    bool AgeExists() const;
    bool IsUnderCoppaAge() const;
    bool IsUnderConsentAge() const;

    // These return references into the record, so a later setter changes what a kept reference
    // shows.
    const std::string& UserId() const { return _data.userId; }
    const std::string& Email() const { return _data.email; }
    const std::string& Country() const { return _data.country; }
    void SetUserId(std::string userId) { Store(_data.userId, std::move(userId)); }
    void SetEmail(std::string email) { Store(_data.email, std::move(email)); }
    void SetCountry(std::string country) { Store(_data.country, std::move(country)); }

    bool UwgCompliance() const;

private:
    // The shared path of the text setters: moves the value in, then saves.
    void Store(std::string& field, std::string value);

    UserInfoData& _data;
    Callback<> _save;
    // Optional, and stays null when nothing is bound.
    IUwgCompliance* _compliance = nullptr;
};

} // namespace wisp
