#pragma once

// The current year of the local calendar (the dialog's default year of use).
int CurrentLocalYear();
