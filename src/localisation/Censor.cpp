/*
 * Recognises an obscene word at the start of a text with one regular expression, made of an
 * optional prefix and a root. The dictionary's fragments are widened letter by letter, so that
 * look-alikes and single spaces between letters still match. The text is lowered first, because
 * the patterns hold only lower case.
 */
#include "localisation/Censor.h"

#include "engine/text/Utf8.h"

#include <regex>
#include <span>

namespace wisp {

namespace {

/// Fragments of patterns, in which each letter stands for all its look-alikes and an optional space.
namespace CensorDictionary {

constexpr std::wstring_view Pretex[] = {L"в",    L"въ",   L"вз",  L"взъ",   L"во",  L"вы",   L"до",   L"за",
                                        L"из",   L"изъ",  L"ис",  L"на",    L"над", L"не",   L"недо", L"ни",
                                        L"о",    L"об",   L"объ", L"от",    L"отъ", L"пере", L"по",   L"под",
                                        L"подъ", L"пона", L"при", L"про",   L"раз", L"разъ", L"рас",  L"с",
                                        L"съ",   L"у",    L"а",   L"долбо", L"полу"};

// A lookahead limits a short root to certain endings, so that ordinary words pass: "мандарин" is
// not matched, since "ар" is not among the endings after "манд".
constexpr std::wstring_view Badwords[] = {L"ху(?=й|я|е|ю|и)",
                                          L"пизд",
                                          L"еб(?=а|уч|ис|ит|л|н|ен|ет|ыр)",
                                          L"бля(?=д|т|$)",
                                          L"муд(?=ак|ил|оз)",
                                          L"залуп",
                                          L"манд(?=ав|ец|юк)",
                                          L"пид(?=ор|ар|р)",
                                          L"г(?:а|о)ндон",
                                          L"сук(?=а|и|у)",
                                          L"говн",
                                          L"жоп",
                                          L"дроч",
                                          L"шлюх",
                                          L"сра(?=ть|л|н|к)",
                                          L"дерьм",
                                          L"мраз"};

/// In lower case, each after the letter that it resembles.
constexpr std::wstring_view LookAlikes[] = {L"аa@",  L"б6b", L"вb8", L"гr", L"дd",  L"еёe", L"з3z", L"иui",
                                            L"йиui", L"кk",  L"мm",  L"нh", L"оo0", L"пn",  L"рp",  L"сc",
                                            L"тt",   L"уy",  L"хx",  L"ч4", L"ъь",  L"ьb"};

} // namespace CensorDictionary

// Characters below "а", such as brackets, "|" and "$", are the pattern's own syntax and stay as
// they are. The letter "н" becomes "[нh] ?", and a letter without look-alikes gets a class of its
// own.
std::wstring PatternOf(wchar_t symbol) {
    if (symbol < L'а')
        return {symbol};
    std::wstring letters{symbol};
    for (const std::wstring_view alike : CensorDictionary::LookAlikes)
        if (alike.front() == symbol)
            letters = alike;
    return L'[' + letters + L"] ?";
}

// Each fragment ends in "|", and the last "|" is then turned into the closing bracket. The list
// must not be empty, or the bracket would replace the colon of "(?:".
std::wstring AnyOf(std::span<const std::wstring_view> fragments) {
    std::wstring pattern = L"(?:";
    for (const std::wstring_view fragment : fragments) {
        for (const wchar_t symbol : fragment)
            pattern += PatternOf(symbol);
        pattern += L'|';
    }
    pattern.back() = L')';
    return pattern;
}

// Latin letters and "А" to "Я" lie 0x20 below their small forms. "Ё" is outside that range and at
// another distance, so it has its own case.
wchar_t Lowered(char32_t letter) {
    constexpr char32_t ToLowerCase = 0x20;
    if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я'))
        letter += ToLowerCase;
    return letter == U'Ё' ? L'ё' : static_cast<wchar_t>(letter);
}

} // namespace

bool Censor::ContainsObsceneLanguage(std::string_view text) {
    // Built once, on the first call, as compiling so many alternatives is slow.
    static const std::wregex Obscene(AnyOf(CensorDictionary::Pretex) + L'?' +
                                     AnyOf(CensorDictionary::Badwords));
    std::wstring lowered;
    for (const char32_t letter : DecodeUtf8(text))
        lowered += Lowered(letter);
    // The flag ties the match to the first character. A root starting with "с", itself a prefix,
    // is still found, because the search falls back to no prefix.
    return std::regex_search(lowered, Obscene, std::regex_constants::match_continuous);
}

} // namespace wisp
