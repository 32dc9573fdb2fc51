#pragma once
// The texts of the current language, read from "language.ini".

// The section of "language.ini" that GetLangText reads; set at start-up from
// config.ini [LANGUAGE] Name.
void SetLanguageName(const char* name);
const char* GetLanguageName();

// The text of key in the current language, or "". The result is one cell per
// thread, overwritten by that thread's next call: callers that keep a text
// copy it.
const char* GetLangText(const char* key);
