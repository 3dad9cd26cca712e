#pragma once
// Creates the data module and every form of the program in the order the program relies on
// (each global pointer is set before its constructor body runs), and frees them again.

// The login form is the first form and the application's main form.
void CreateApplicationForms();
// Frees the forms in reverse order, then the data module.
void DestroyApplicationForms();
