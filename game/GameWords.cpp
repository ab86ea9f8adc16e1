#include "game/GameWords.hpp"

#include <array>

namespace game {
namespace {

using Word = ambrix::AmbrixGameFrameworkMultilanguageWord;

// How the texts besides English are filled where a row gives none.
enum class Fill {
    Translated,   // every text given
    RussianOnly,  // Russian given, the others are the English text
    Numbered,     // Russian given; German, Ukrainian, French, Spanish are English + "1".."4"
    English,      // all six texts are the English text
};

// Rows are filled by position, in the order Ukrainian, German, French, Spanish after the Russian
// text, which is not the order words() writes them in. Two swapped strings still compile and put a
// text under the wrong language. A null pointer means that no text was given, while an empty
// string would count as a given text and be shown as it is.
struct Row {
    const char* id;
    const char* eng;
    Fill fill;
    // Null here only in the Fill::English rows; words() then uses the English text.
    const char* rus = nullptr;
    const char* ukr = nullptr;
    const char* deu = nullptr;
    const char* fra = nullptr;
    const char* esp = nullptr;
};

// The digit goes before a closing colon, so "My High Score:" reads "My High Score1:".
std::string numbered(const std::string& english, char digit) {
    // The empty test comes first because back() on an empty string is undefined. Only a colon in
    // the very last place counts: "Hard Mode" with '3' becomes "Hard Mode3", and a colon followed
    // by a space would get the digit after the space.
    if (!english.empty() && english.back() == ':') return english.substr(0, english.size() - 1) + digit + ':';
    return english + digit;
}

// Chooses the German, Ukrainian, French or Spanish text of a row. The digit matters only when the
// text is absent and the row is Numbered.
std::string text(const char* given, const Row& row, char digit) {
    // A given text wins whatever the row's Fill says. "BUY CRYSTALS" is RussianOnly, yet its
    // German text is given, with a trailing space, and is used unchanged.
    if (given != nullptr) return given;
    // Numbered is the one value the code tests; Translated, RussianOnly and English all fall back
    // to the plain English text. A Translated row that lacks a language therefore shows English
    // there, with no diagnostic.
    return row.fill == Fill::Numbered ? numbered(row.eng, digit) : std::string(row.eng);
}

// The array takes its length from the rows, so a row is added just by writing it. The id is a key
// and need not equal the English text: "PIN ({value})" shows "SPIN {value}" and "My Score:" shows
// "My High Score:", so rewording a text must leave its id alone. Nothing here replaces {score} or
// {value}; they go into the records as written, and a translation that drops one loses the number
// for that language.
const std::array ROWS = {
    Row{"Credits", "Credits", Fill::Translated, "Авторы", "Автори", "Mitwirkende", "Crédits", "Créditos"},
    Row{"Rate Game", "Rate this game", Fill::Translated, "Оценить игру", "Оцінити гру", "Dieses Spiel bewerten",
        "Noter ce jeu", "Valorar este juego"},
    Row{"unlock button", "Unlock", Fill::Translated, "Открыть", "Відкрити", "Freischalten", "Débloquer", "Desbloquear"},
    Row{"Unlock", "Unlock", Fill::Translated, "Разблокировать", "Розблокувати", "Freischalten", "Débloquer",
        "Desbloquear"},
    Row{"unlock mode text 1", "To open you need", Fill::Translated, "Чтобы открыть, нужно", "Щоб відкрити, потрібно",
        "Zum Öffnen brauchst du", "Pour ouvrir, il te faut", "Para abrir necesitas"},
    Row{"unlock mode text 2", "Collect more bonuses in opened levels of the game", Fill::Translated,
        "Собирайте больше бонусов в открытых уровнях игры", "Збирайте більше бонусів у відкритих рівнях гри",
        "Sammle mehr Boni in den offenen Levels des Spiels", "Récolte plus de bonus dans les niveaux ouverts du jeu",
        "Consigue más bonos en los niveles abiertos del juego"},
    Row{"share_title", "Stompadon", Fill::English},
    Row{"share_desc",
        "Yo! Hello everybody! I play interesting game Zarquel!!! This is the super game, I advice it to you. I have "
        "already get {score} points. Who can get more?",
        Fill::Translated,
        "Ёёёё! Привет всем! Я играю в интересную игру! Это супер игра, я всем ее советую. Я уже набрал {score} очков. "
        "Кто больше меня?",
        "Йоу! Привіт усім! Я граю в цікаву гру Drevanto!!! Це супер гра, я раджу її вам. Я вже набрав {score} очок. "
        "Хто набере більше?",
        "Yo! Hallo zusammen! Ich spiele das spannende Spiel Drevanto!!! Das ist ein super Spiel, ich empfehle es euch. "
        "Ich habe schon {score} Punkte. Wer schafft mehr?",
        "Yo ! Salut tout le monde ! Je joue au jeu passionnant Zarquel !!! C'est un super jeu, je vous le conseille. "
        "J'ai déjà {score} points. Qui fera mieux ?",
        "¡Yo! ¡Hola a todos! ¡¡¡Juego al interesante juego Drevanto!!! Es un súper juego, os lo recomiendo. Ya tengo "
        "{score} puntos. ¿Quién consigue más?"},
    Row{"Easy", "Easy Mode", Fill::Numbered, "Легкий Режим"},
    Row{"Medium", "Medium Mode", Fill::Numbered, "Средний Режим"},
    Row{"Hard", "Hard Mode", Fill::Numbered, "Сложный Режим"},
    Row{"{value} seconds", "{value} seconds", Fill::RussianOnly, "{value} секунд"},
    Row{"{value} minute", "{value} minute", Fill::English},
    Row{"{value} minutes", "{value} minutes", Fill::English},
    Row{"My Score:", "My High Score:", Fill::Numbered, "Мой Рекорд:"},
    Row{"cost: {value} coints", "cost: {value} coints", Fill::English},
    Row{"UNLOCK", "UNLOCK", Fill::Numbered, "РАЗБЛОКИРОВАТЬ"},
    Row{"PLAY", "PLAY", Fill::Numbered, "ИГРАТЬ"},
    Row{"SHARE", "SHARE GAME", Fill::RussianOnly, "ПОДЕЛИТЬСЯ ИГРОЙ"},
    Row{"REPLAY", "REPLAY", Fill::RussianOnly, "ПЕРЕИГРАТЬ"},
    Row{"CONTINUE {value}", "CONTINUE {value}", Fill::RussianOnly, "ПРОДОЛЖИТЬ {value}"},
    Row{"CONNECT", "CONNECT", Fill::RussianOnly, "ЗАЛОГИНЕТЬСЯ"},
    Row{"LOGOUT", "LOGOUT", Fill::RussianOnly, "ОТЛОГИНЕТЬСЯ"},
    Row{"INVITE FRIENDS", "INVITE FRIENDS", Fill::RussianOnly, "ПРИГЛАСИТЬ ДРУЗЕЙ"},
    Row{"LIKE", "LIKE GAME", Fill::RussianOnly, "ЛАЙКНУТЬ ИГРУ"},
    Row{"BEST:{value}", "BEST:{value}", Fill::RussianOnly, "ЛУЧЬШИЙ:{value}"},
    Row{"cost: {value} crystals", "cost: {value} crystals", Fill::English},
    Row{"get {value} crystals", "get {value} crystals", Fill::English},
    Row{"ADD ONE LIFE", "ADD ONE LIFE", Fill::RussianOnly, "ДОБАВИТЬ ЖИЗНЬ"},
    Row{"BUY CRYSTALS", "BUY CRYSTALS", Fill::RussianOnly, "КУПИТЬ КРИСТАЛОВ", nullptr, "BUY CRYSTALS "},
    Row{"PIN ({value})", "SPIN {value}", Fill::RussianOnly, "ВРАЩАТЬ {value}"},
    Row{"View Rewards Ads", "View Rewards Ads", Fill::RussianOnly, "Смотреть Рекламу"},
    Row{"social",
        "Yo! Hello everybody! I play interesting game Kelvaro!!! This is the super game, I advice it to you. I have "
        "already get {score} points. Who can get more?",
        Fill::Translated,
        "Йоу! Привет всем! Я играю в интересную игру Kelvaro!!! Это супер игра, я всем ее советую. Я уже набрал {score} "
        "очков. Кто больше меня?",
        "Йоу! Привіт усім! Я граю в цікаву гру Kelvaro!!! Це супер гра, я раджу її вам. Я вже набрав {score} очок. "
        "Хто набере більше?",
        "Yo! Hallo zusammen! Ich spiele das spannende Spiel Kelvaro!!! Das ist ein super Spiel, ich empfehle es euch. "
        "Ich habe schon {score} Punkte. Wer schafft mehr?",
        "Yo ! Salut tout le monde ! Je joue au jeu passionnant Kelvaro !!! C'est un super jeu, je vous le conseille. "
        "J'ai déjà {score} points. Qui fera mieux ?",
        "¡Yo! ¡Hola a todos! ¡¡¡Juego al interesante juego Kelvaro!!! Es un súper juego, os lo recomiendo. Ya tengo "
        "{score} puntos. ¿Quién consigue más?"},
    Row{"social_mini", "Kelvaro! is a cool game! I have already get {score} points. Who can get more?", Fill::Translated,
        "Kelvaro! — классная игра! Я уже набрал {score} очков. Кто больше?",
        "Kelvaro! — класна гра! Я вже набрав {score} очок. Хто більше?",
        "Kelvaro! ist ein cooles Spiel! Ich habe schon {score} Punkte. Wer schafft mehr?",
        "Kelvaro! est un jeu génial ! J'ai déjà {score} points. Qui fera mieux ?",
        "¡Kelvaro! es un juego genial. Ya tengo {score} puntos. ¿Quién consigue más?"},
    Row{"Every Day Bonus", "Every Day Bonus", Fill::RussianOnly, "Каждодневный бонус"},
    Row{"life_title", "All lifes is restored", Fill::RussianOnly, "Все жизни воставновились."},
    Row{"life_desc", "Go ahead! Stompado is waiting your new records.", Fill::RussianOnly,
        "Вперед! Стомпадон ждет новых рекордов."},
    Row{"life_title_2", "Did you forget about Stompadon?", Fill::RussianOnly, "Ты забыл про Стомпадона?"},
    Row{"life_desc_2", "Road is crowded to auto, waiting for crash", Fill::RussianOnly,
        "Шоссе полно автомобилей, которых нужно раздавить."},
};

}  // namespace

// The records come out in table order, one for each row, with no check for a repeated id.
std::vector<Word> GameWords::words() {
    std::vector<Word> words;
    // Room for all rows is taken at once, so the records are not moved while the list grows.
    words.reserve(ROWS.size());
    // The row "Easy" shows the whole path: English is "Easy Mode", Russian is the given text, and
    // the null fields become "Easy Mode1" for German, "Easy Mode2" for Ukrainian, "Easy Mode3" for
    // French and "Easy Mode4" for Spanish.
    for (const Row& row : ROWS) {
        Word& word = words.emplace_back(row.id);
        word.setENG(row.eng);
        // Russian does not go through text(), so it has no digit of its own: a Numbered row
        // without a Russian text would show plain English here.
        word.setRUS(row.rus != nullptr ? row.rus : row.eng);
        // The digit is tied to the language by these four calls, not by the field's place in Row;
        // changing one changes the texts of all Numbered rows that leave that language out.
        word.setDEU(text(row.deu, row, '1'));
        word.setUKR(text(row.ukr, row, '2'));
        word.setFRA(text(row.fra, row, '3'));
        word.setESP(text(row.esp, row, '4'));
    }
    return words;
}

}  // namespace game
