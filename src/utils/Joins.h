#pragma once

#include <span>
#include <string>
#include <string_view>

/// How the active language joins texts that the client puts together: English writes "Lv: 13", "S1, S2" and a blank
/// between two words, Chinese "等级：13", "S1，S2" and the words side by side. A text that a table gives whole keeps
/// its own punctuation.
namespace Joins {

/// A caption and its value: "Price: 300", "价格：300".
std::string captioned(std::string_view caption, std::string_view value);
/// A caption whose value stands in a field of its own: "Price:", "价格：".
std::string caption(std::string_view caption);
/// A caption and the mark that a screen's table puts after it: the full-width "：" is the language's colon, as in
/// `caption`, and any other mark stands as it is.
std::string caption(std::string_view caption, std::string_view mark);
/// Items of a list: "S1, S2, S3", "S1，S2，S3". An empty item, here and in `words`, leaves the other alone.
std::string listed(std::span<const std::string> items);
std::string listed(std::string_view first, std::string_view second);
/// Two words, a word and a number, or a caption that its table writes with its colon and its value: "Morgan Lv.13",
/// "Skill: Charm", "摩根Lv.13", "技能:魅力". A first word that ends in a blank takes no other: "Pts: 1200".
std::string words(std::string_view first, std::string_view second);
/// Two words that a line sets apart, two blanks in Chinese and one in English: "等级  进阶10星", "Lv Upgrade 10 Star".
std::string gapped(std::string_view first, std::string_view second);
/// The ends of a range: "30-90"; Chinese joins them with a back-quote, "30`90".
std::string range(std::string_view low, std::string_view high);
/// A level that stands after a caption or a word naming it: "30" in English ("Lv: 30"), "30级" in Chinese.
std::string level(int level);
/// A level and its stars: "Lv5 3 Star", "等级5 3星级"; the blank keeps the two numbers apart in either language.
std::string levelAndStars(std::string_view levelWord, std::string_view level, std::string_view stars,
                          std::string_view starWord);
/// What stands between two lines that one line shows: the list's join.
std::string lineJoin();
/// The text with a word joiner on each side of every Chinese character within it and after a full stop between a
/// letter and a digit, and its blanks made unbreakable, so that a wrapping line never breaks inside an amount and its
/// unit: "15万金币", which Chinese writes without a blank, "9999990K Gold", or a level, "Lv.13".
std::string unbroken(std::string_view text);

}  // namespace Joins
