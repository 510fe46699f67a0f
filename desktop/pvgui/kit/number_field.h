// Number fields of the editors. Their typing limit keeps typed numbers short, but a
// paste lands whole, and OK reads the whole text: a number that does not fit, or text
// that is not a number, is named with the field's range and the field gets the focus.
#pragma once

#include <windows.h>

#include <string>

// Lets pastes into the edit control (a dialog item) land whole past its typing limit.
void AcceptWholePastes(HWND dialog, int id);

// The field's number in lo..hi; false after telling the user, the focus on the field.
// name: the field as the message names it.
bool ReadNumberField(HWND dialog, int id, const std::string& name, int lo, int hi, int* value);

// The field's text without control characters, at most size - 1 bytes.
std::string ReadPlainText(HWND dialog, int id, int size);
