/*
 * Fetches a sheet over HTTP and turns the answer into a Spreadsheet, and reads from the resources
 * which sheets to ask for. Load sends the request and returns; when the answer comes, Read checks
 * it, unwraps the JSON and parses it, and its result decides which of the two callbacks runs. The
 * Map methods tie the JSON keys to the fields.
 */
#include "localisation/import/SpreadsheetLoader.h"

#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/network/Http.h"
#include "engine/storage/AppSettings.h"
#include "framework/core/FileManager.h"
#include "framework/util/StringExtensions.h"
#include "localisation/LocalizationConsts.h"

namespace wisp {

void SpreadsheetConnectionData::Map(JsonRecord& json) {
    json("SpreadsheetApiKey", spreadsheetApiKey)("SpreadsheetSheetName", spreadsheetSheetName);
}

void LocalizationConnectionSettingsData::Map(JsonRecord& json) {
    json("BaseSpreadsheet", baseSpreadsheet)("AppSpreadsheet", appSpreadsheet);
    json("AuthorsSpreadsheet", authorsSpreadsheet);
}

const LocalizationConnectionSettingsData& LocalizationConnectionSettings::ConnectionSettingsData() {
    using Data = LocalizationConnectionSettingsData;
    // The empty fallback is kept too, so a missing resource is not looked for again. The reference
    // returned points into `_data` and lasts as long as this object.
    if (!_data)
        _data = _files.LoadFromResources<Data>(LocalizationConsts::ConnectionSettingsPath).value_or(Data());
    return *_data;
}

void Spreadsheet::Col::Map(JsonRecord& json) {
    json("id", id)("label", label)("type", type);
}

void Spreadsheet::Cell::Map(JsonRecord& json) {
    json("v", v)("f", f);
}

void Spreadsheet::Row::Map(JsonRecord& json) {
    json("c", c);
}

void Spreadsheet::Table::Map(JsonRecord& json) {
    json("cols", cols)("rows", rows);
}

void Spreadsheet::Map(JsonRecord& json) {
    json("version", version)("reqId", reqId)("status", status)("sig", sig)("table", table);
}

void SpreadsheetLoader::Describe(Fields& fields) {
    fields.Injected(_http).Injected(_settings).Injected(_application);
}

void SpreadsheetLoader::Load(std::string_view spreadsheetId, const std::string& spreadsheetName,
                             Loaded callback, Failed errorCallback) {
    // The id and the name are escaped because a space or an ampersand in them would break the
    // query.
    const std::string url =
        fmt::format(LocalizationConsts::SpreadsheetQueryFormat, _settings->GetString("spreadsheetServer"),
                    EscapeUrlValue(spreadsheetId), EscapeUrlValue(spreadsheetName));
    // Runs after Load has returned, so it holds copies of the URL, the name and both callbacks.
    const auto received = [=, this](const HttpResponse& response) {
        Spreadsheet sheet;
        if (const auto error = Read(url, response, sheet))
            errorCallback(*error);
        else
            callback(spreadsheetName, sheet);
    };
    _http->Get({.url = url}, {this, received});
}

std::optional<std::string_view> SpreadsheetLoader::Read(const std::string& url, const HttpResponse& response,
                                                        Spreadsheet& sheet) const {
    constexpr std::string_view Opening = "setResponse(", Closing = ");";
    if (!response.Succeeded()) {
        LogError("GSImporter error:\nSpreadsheet with URL: {0}\nfailed to load with error: {1}", url,
                 response.error);
        return DownloadError;
    }
    const std::string_view body = response.body;
    // The JSON comes wrapped in a call. The closing is sought from the end, as a cell's text may
    // itself contain one.
    const size_t opening = body.find(Opening), closing = body.rfind(Closing);
    if (opening == body.npos || closing == body.npos || closing < opening) {
        TellAuthor(
            "GSImporter error: Responce format error\nВозможно проблемы в неправильной ссылке на документ "
            "или же в том что он не открыт для всех в интернете");
        return FormatError;
    }
    try {
        // The tail is cut first, which leaves `opening` valid. In "x.setResponse({});" the opening
        // is at 2 and the closing at 16, so the first cut keeps 16 characters and the second drops
        // 14, leaving "{}".
        if (const auto read =
                ParseJson<Spreadsheet>(body.substr(0, closing).substr(opening + Opening.size()))) {
            sheet = *read;
            return std::nullopt;
        }
    } catch (const JsonError& error) {
        LogError("{}", error.what());
    }
    // Reached both when parsing gives no value and when it throws.
    TellAuthor("GSImporter error: Responce deserialize error");
    return ReadingError;
}

void SpreadsheetLoader::TellAuthor(std::string_view message) const {
    if (_application->IsDevelopmentBuild())
        Log(LogLevel::Error, message);
}

} // namespace wisp
