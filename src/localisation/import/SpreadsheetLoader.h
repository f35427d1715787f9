#pragma once

#include "engine/core/Service.h"

namespace wisp {

class Application;
class AppSettings;
class FileManager;
class Http;
class JsonRecord;
struct HttpResponse;

struct SpreadsheetConnectionData {
    void Map(JsonRecord& json);

    /// The document's id.
    std::string spreadsheetApiKey;
    std::string spreadsheetSheetName;
};

struct LocalizationConnectionSettingsData {
    void Map(JsonRecord& json);

    SpreadsheetConnectionData baseSpreadsheet;
    SpreadsheetConnectionData appSpreadsheet;
    SpreadsheetConnectionData authorsSpreadsheet;
};

/// Which sheets hold the texts and the credits.
class LocalizationConnectionSettings {
public:
    explicit LocalizationConnectionSettings(const FileManager& files) : _files(files) {}

    /// Read once. Without the resource, all three entries are empty.
    const LocalizationConnectionSettingsData& ConnectionSettingsData();

private:
    const FileManager& _files;
    std::optional<LocalizationConnectionSettingsData> _data;
};

/// A sheet as its service exports it.
struct Spreadsheet {
    struct Col {
        void Map(JsonRecord& json);
        std::string id, label, type;
    };
    struct Cell {
        void Map(JsonRecord& json);
        /// The value, and the same as it is formatted.
        std::string v, f;
    };
    struct Row {
        void Map(JsonRecord& json);
        std::vector<Cell> c;
    };
    struct Table {
        void Map(JsonRecord& json);
        std::vector<Col> cols;
        std::vector<Row> rows;
    };

    void Map(JsonRecord& json);

    std::string version, reqId, status, sig;
    Table table;
};

/// For authors: fetches a shared sheet from the setting "spreadsheetServer". The game itself never does.
class SpreadsheetLoader : public Service {
public:
    using Loaded = Callback<const std::string&, const Spreadsheet&>;
    using Failed = Callback<std::string_view>;

    static constexpr std::string_view DownloadError = "01";
    static constexpr std::string_view FormatError = "02";
    static constexpr std::string_view ReadingError = "03";

    void Describe(Fields& fields) override;

    /// Calls one of the two, in a later frame.
    void Load(std::string_view spreadsheetId, const std::string& spreadsheetName, Loaded callback,
              Failed errorCallback);

private:
    /// The error's code, if there is one.
    std::optional<std::string_view> Read(const std::string& url, const HttpResponse& response,
                                         Spreadsheet& sheet) const;
    void TellAuthor(std::string_view message) const;

    Http* _http = nullptr;
    AppSettings* _settings = nullptr;
    Application* _application = nullptr;
};

} // namespace wisp
