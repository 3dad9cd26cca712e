#pragma once
// What a Chinese input method gives for the keys of a plain keyboard, read as those keys: the
// full-width forms of ASCII (digits, letters, "－", "：", "＋") as their half-width forms, the
// ideographic space as a blank, "。" (what the "." key gives in Chinese punctuation) as "." and
// the minus sign U+2212 as "-". One character for one, so that positions and lengths stay.

#include <QString>

QString halfWidthText(const QString &text);
