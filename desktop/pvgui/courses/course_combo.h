// The course and tee drop-down lists of the round and scores editors.
#pragma once

#include <windows.h>

// Empties the list and adds every course in library order by name (a sorted list keeps
// its own order); each item's data is the course's record id. Selects nothing.
void FillCourseCombo(HWND combo);

// Selects the item whose data is the id; returns its index, or -1 (selection then
// unchanged) when no item carries it.
int SelectCourseById(HWND combo, int courseId);

// Selects the round's course on opening: no selection when the course cannot be read;
// otherwise the first item whose text equals its name (case-sensitive), or the first
// item when none does.
void SelectCourseOfRound(HWND combo, int courseId);

// The record id of the selected course, or 0 when none is selected.
int SelectedCourseId(HWND combo);

// Refills the tee list with the course's tee names and selects the tee (held to the
// tees there are). Returns the tee count, or -1 when the course cannot be read; the
// list is then left as it was.
int FillTeeCombo(HWND combo, int courseId, int teeIndex);
